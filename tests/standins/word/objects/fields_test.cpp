// Fields in document order, hyperlinks as fields of their own type, bookmarks by any case.
#include <gtest/gtest.h>

#include "../support/word_fixture.h"

namespace word_test {
namespace {

using standins::document::build::Bookmarked;
using standins::document::build::Field;
using standins::document::build::Hyperlink;
using standins::document::build::LinkToBookmark;
using standins::document::build::SimpleField;

// Fixture that opens one document before each test: four top-level fields separated by single
// spaces in the first paragraph, two bookmarks in the second. The tests share these positions and
// 1-based field numbers: 1 REF, 2 web link, 3 PAGE, 4 link to the bookmark. An inline added to the
// first paragraph shifts the numbers the tests rely on.
class FieldsTest : public WordTest {
 protected:
  void SetUp() override {
    WordTest::SetUp();
    DocxBuilder builder;
    builder
        .Paragraph(Field(" REF target ", "x"), " ", Hyperlink("https://example.org/", "link"), " ",
                   SimpleField(" PAGE ", "1"), " ", LinkToBookmark("Target", "go"))
        .Paragraph(Bookmarked("Target", "here"), " ", Bookmarked("_Toc1", "hidden"));
    document = Open(builder);
  }
  word::Document document;
};

TEST_F(FieldsTest, ComeInDocumentOrderWithEveryHyperlinkAlsoAField) {
  word::Fields fields = document.Fields();
  std::vector<word::WdFieldType> types;
  for (int32_t i = 1; i <= fields.Count(); ++i) types.push_back(fields.Item(i).Type());
  EXPECT_EQ(types, (std::vector<word::WdFieldType>{word::WdFieldType::Ref, word::WdFieldType::Hyperlink,
                                                   word::WdFieldType::Page, word::WdFieldType::Hyperlink}));
  // Next walks the same order.
  int32_t walked = 1;
  // The condition both advances and tests: it assigns the next field and stops once Next gives an
  // empty one. Item(1) is only the starting point, so three steps take walked from 1 to 4.
  for (word::Field field = fields.Item(1); (field = field.Next());) {
    EXPECT_EQ(field.Code().Start(), fields.Item(++walked).Code().Start());
  }
  EXPECT_EQ(walked, 4);

  word::Hyperlinks links = document.Hyperlinks();
  ASSERT_EQ(links.Count(), 2);
  EXPECT_EQ(links.Item(1).Address(), u"https://example.org/");
  EXPECT_EQ(links.Item(1).TextToDisplay(), u"link");
  // A hyperlink's range begins at its field's result, past the begin mark, the code and the
  // separator.
  EXPECT_EQ(links.Item(1).Range().Start(), fields.Item(2).Result().Start());
  // A link inside the document has no address; its bookmark's name is the sub-address.
  EXPECT_EQ(links.Item(2).Address(), u"");
  EXPECT_EQ(links.Item(2).SubAddress(), u"Target");
}

// A span's fields are those it overlaps, a field around the whole span included, also after
// typing has moved them.
TEST_F(FieldsTest, ASpanHasTheFieldsItOverlapsAlsoAfterTyping) {
  for (const bool typed : {false, true}) {
    // The second pass types into the same document, so all positions are read again from the
    // fields below, six characters further on.
    if (typed) {
      word::Selection selection = Selection();
      selection.HomeKey(word::WdUnits::Story);
      selection.TypeText(u"typed ");
    }
    word::Fields all = document.Fields();
    const word::Range link = all.Item(2).Result();
    const word::Range page = all.Item(3).Result();
    const auto count = [&](int32_t start, int32_t end) {
      return document.Range(start, end).Fields().Count();
    };
    EXPECT_EQ(count(link.Start() + 1, link.Start() + 2), 1) << "inside the link's text";
    // The link's end mark stands at link.End(), so one further on is an empty span at the space
    // after the field, where touching the mark's far side doesn't count as overlap.
    EXPECT_EQ(count(link.End() + 1, link.End() + 1), 0) << "between the link and the PAGE field";
    EXPECT_EQ(count(link.Start(), page.End()), 2) << "over the link and the PAGE field";
    EXPECT_EQ(document.Range(link.Start(), link.End()).Hyperlinks().Count(), 1);
  }
}

TEST_F(FieldsTest, FollowingALinkMovesTheSelectionToItsBookmark) {
  // Item 2 is the link to Target. Following it selects the bookmark's whole text and doesn't just
  // place the insertion point there.
  document.Hyperlinks().Item(2).Follow();
  EXPECT_EQ(Selection().Text(), u"here");
}

TEST_F(FieldsTest, BookmarksAreFoundWithoutRegardToCaseAndHiddenOnesByName) {
  word::Bookmarks bookmarks = document.Bookmarks();
  EXPECT_TRUE(bookmarks.Exists(u"TARGET"));
  EXPECT_TRUE(bookmarks.Exists(u"_toc1"));
  EXPECT_FALSE(bookmarks.Exists(u"absent"));
  // A name that begins with an underscore is hidden: Exists finds it at once, but Count leaves it
  // out until SetShowHidden(true).
  EXPECT_EQ(bookmarks.Count(), 1);
  bookmarks.SetShowHidden(true);
  EXPECT_EQ(bookmarks.Count(), 2);
  EXPECT_EQ(bookmarks.Item(u"_TOC1").Range().Text(), u"hidden");
  EXPECT_EQ(bookmarks.Item(u"target").StoryType(), word::WdStoryType::MainText);
  EXPECT_THROW(bookmarks.Item(u"absent"), com::Error);
}

TEST_F(FieldsTest, TypingBeforeAFieldKeepsItsCodeAndTheHyperlinkItsText) {
  word::Selection selection = Selection();
  selection.HomeKey(word::WdUnits::Story);
  selection.TypeText(u"3H");
  EXPECT_EQ(document.Fields().Item(1).Code().Text(), u" REF target ");
  EXPECT_EQ(document.Hyperlinks().Item(1).TextToDisplay(), u"link");
  // The code began at 1, after the begin mark at 0. Two typed characters push the mark to 2 and
  // the code to 3, so the text went in front of the field and not into it.
  EXPECT_EQ(document.Fields().Item(1).Code().Start(), 3);
}

/// A REF field alone in the first paragraph; in the second, an index field whose result holds a
/// hyperlink and then more text.
DocxBuilder NestedFields() {
  using standins::document::build::RawInline;
  DocxBuilder builder;
  // The first RawInline opens the index field and leaves it open; the last one closes it. What
  // stands between them, the hyperlink included, becomes its result.
  builder.Paragraph("a ", Field(" REF first ", "ref"), " b")
      .Paragraph(
          RawInline(R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r>)"
                    R"(<w:r><w:instrText> INDEX </w:instrText></w:r>)"
                    R"(<w:r><w:fldChar w:fldCharType="separate"/></w:r>)"),
          Hyperlink("https://example.org/", "link"),
          RawInline(R"(<w:r><w:t>after the link</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r>)"));
  return builder;
}

// The fields a span overlaps follow each edit between two queries: typing in front moves them,
// deleting a field's text in one paragraph drops it and leaves the other paragraph's alone, and a
// span past a nested field still finds the field around both.
TEST_F(WordTest, ASpansFieldsFollowTheEditsBetweenTwoQueries) {
  word::Document document = Open(NestedFields());
  const auto fieldsOver = [&](std::u16string_view text) {
    // The text is read anew on each call, and an index into it serves as a document position,
    // which holds because field marks and codes are part of the text. The search is
    // case-sensitive, so "ref" skips the code's REF and hits the result.
    const word::Range whole = document.Content();
    const size_t at = whole.Text().find(text);
    EXPECT_NE(at, std::u16string::npos) << "no " << std::string(text.begin(), text.end());
    const int32_t start = static_cast<int32_t>(at);
    return document.Range(start, start + static_cast<int32_t>(text.size())).Fields().Count();
  };
  const auto fieldCount = [&] { return document.Fields().Count(); };
  EXPECT_EQ(fieldCount(), 3);
  EXPECT_EQ(fieldsOver(u"after"), 1) << "only the index field reaches past the link";
  EXPECT_EQ(fieldsOver(u"ink"), 2);
  // "a " covers 0 to 2 and the REF field's begin mark is at 2: a span that merely ends where a
  // field starts doesn't overlap it.
  EXPECT_EQ(fieldsOver(u"a "), 0);

  Selection().HomeKey(word::WdUnits::Story);
  Selection().TypeText(u"typed ");
  EXPECT_EQ(fieldsOver(u"after"), 1);
  EXPECT_EQ(fieldsOver(u"ink"), 2);
  EXPECT_EQ(fieldsOver(u"ref"), 1);

  // Deleting the REF field's whole text within its paragraph removes it without new paragraphs.
  const word::Field ref = document.Fields().Item(1);
  // One position before the code is the begin mark and one past the result is the end mark, so the
  // span takes in both. After the six typed characters that is 8 to 25.
  document.Range(ref.Code().Start() - 1, ref.Result().End() + 1).Delete();
  EXPECT_EQ(fieldCount(), 2);
  EXPECT_EQ(document.Fields().Item(1).Code().Text(), u" INDEX ");
  // Item 2 is now the nested link. It started last, so nothing follows it, although the index
  // field around it ends later.
  EXPECT_FALSE(document.Fields().Item(2).Next());
  EXPECT_EQ(fieldsOver(u"after"), 1);
  EXPECT_EQ(fieldsOver(u"ink"), 2);
}

}  // namespace
}  // namespace word_test

namespace word_test {
namespace {

class ContentsTest : public WordTest {};

TEST_F(ContentsTest, ATocFieldIsATableOfContents) {
  DocxBuilder builder;
  builder.Paragraph(standins::document::build::Field(" TOC \\o \"1-3\" \\h ", "Entries"))
      .Heading(1, "Entries");
  word::Document document = Open(builder);
  word::TablesOfContents contents = document.TablesOfContents();
  ASSERT_EQ(contents.Count(), 1);
  // The \h switch in the field's code is what turns this on.
  EXPECT_TRUE(contents.Item(1).UseHyperlinks());
  EXPECT_EQ(contents.Item(1).Range().Text(), u"Entries");
}

/// A complex field's opening: begin, code and separator.
std::string FieldStart(const std::string& code) {
  // The field is left open: the caller must add the result and then kFieldEnd. Preserving space
  // keeps the blanks at both ends of the code.
  return "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\">" + code +
         "</w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>";
}
constexpr char kFieldEnd[] = "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";

/// A TOC entry for `bookmark`, its page reference showing the stale `shown`.
std::string TocEntry(const std::string& text, const std::string& bookmark, const std::string& shown) {
  return "<w:r><w:t>" + text + "</w:t></w:r><w:r><w:tab/></w:r>" +
         FieldStart(" PAGEREF " + bookmark + " \\h ") + "<w:r><w:t>" + shown + "</w:t></w:r>" + kFieldEnd;
}

TEST_F(ContentsTest, UpdatingPageNumbersRewritesEachEntrysPageReferenceFromTheLayout) {
  namespace build = standins::document::build;
  DocxBuilder builder;
  // The TOC field opens in this paragraph and closes after the second entry, so its result spans
  // two paragraphs with a complete PAGEREF field in each.
  builder.Paragraph(build::RawInline(FieldStart(" TOC \\o \"1-3\" \\h ") + TocEntry("Method", "_Toc1", "9")))
      .Paragraph(build::RawInline(TocEntry("Lost", "_Gone", "4") + kFieldEnd))
      .Paragraph(build::PageBreak(), "body")
      .Heading(1, build::Bookmarked("_Toc1", "Method"));
  word::Document document = Open(builder);
  const word::TableOfContents contents = document.TablesOfContents().Item(1);
  contents.UpdatePageNumbers();
  // The heading with _Toc1 comes after the page break, so 9 becomes 2; _Gone marks nothing, so its
  // 4 gives way to the error text. The literal is split after \x14 because a hex escape takes in
  // all hex digits that follow: "\x142" would be a single character.
  EXPECT_EQ(contents.Range().Text(),
            u"Method\t\x13 PAGEREF _Toc1 \\h \x14"
            u"2\x15\r"
            u"Lost\t\x13 PAGEREF _Gone \\h \x14"
            u"Error! Bookmark not defined.\x15");
  EXPECT_EQ(document.Fields().Count(), 3) << "the entries keep their fields";
}

}  // namespace
}  // namespace word_test
