// Find: criteria kept across reads, format searches, special characters and replace-all.
#include <gtest/gtest.h>

#include "../support/word_fixture.h"

namespace word_test {
namespace {

using standins::document::build::InFont;
using standins::document::build::Superscript;
using standins::document::build::Tab;

// Searches small built documents and checks which text is hit, where it lies and what a
// replacement leaves. Criteria are either set on the Find of a range or selection, where they stay
// for later calls, or passed to one Execute as FindArguments. A hit moves the range or selection
// onto the match, so repeated calls walk through the document until one returns false. Expected
// positions count characters from zero, with a tab or paragraph mark as one.
constexpr char16_t kMarkerFont[] = u"DOVovadA";

class FindTest : public WordTest {};

TEST_F(FindTest, ByStyleHitsEachParagraphOnceWithoutWrapping) {
  DocxBuilder builder;
  builder.Heading(1, "Alpha").Paragraph("body").Heading(1, "Gamma").Paragraph("end");
  word::Document document = Open(builder);
  word::Range range = document.Range();
  range.Find().ClearFormatting();
  range.Find().SetStyle(u"heading 1");  // Word's names resolve without regard to case
  // With no text to look for, the style is the only criterion, so a hit covers the whole paragraph
  // including its mark.
  range.Find().SetText(u"");
  range.Find().SetFormat(true);
  EXPECT_EQ(com::FromVariant<std::u16string>(range.Find().Style()), u"Heading 1");

  // The range is not collapsed between calls: each search goes on behind the previous hit. It ends
  // after "Gamma" because it does not wrap round to the start.
  std::vector<std::u16string> hits;
  while (range.Find().Execute()) hits.push_back(range.Text());
  EXPECT_EQ(hits, (std::vector<std::u16string>{u"Alpha\r", u"Gamma\r"}));
  EXPECT_EQ(range.Text(), u"Gamma\r");  // a failed search leaves the range where it was
}

TEST_F(FindTest, AnUnknownStyleIsRefusedAndBuiltInStylesResolve) {
  DocxBuilder builder;
  builder.Paragraph("plain");
  word::Document document = Open(builder);
  EXPECT_THROW(document.Range().Find().SetStyle(u"No Such Style"), com::Error);
  // The builder added nothing in this style, yet it is found by its built-in name.
  word::Style followed = document.Styles().Item(u"FollowedHyperlink");
  EXPECT_EQ(followed.NameLocal(), u"FollowedHyperlink");
  EXPECT_TRUE(followed.BuiltIn());
  EXPECT_EQ(document.Styles().Item(u"heading 2").NameLocal(), u"Heading 2");
}

TEST_F(FindTest, AFontHitIsTheLongestRunWithinOneParagraph) {
  DocxBuilder builder;
  // "12" and "3" are separate runs with the same format and are hit together as "123". "4" and "5"
  // have only the paragraph mark between them and still give two hits.
  builder.Paragraph("a", Superscript("12"), Superscript("3"), "b", Superscript("4"))
      .Paragraph(Superscript("5"), "c");
  word::Document document = Open(builder);
  word::Selection selection = Selection();
  selection.HomeKey(word::WdUnits::Story);
  selection.Find().ClearFormatting();
  selection.Find().Font().SetSuperscript(word::kTrue);

  std::vector<std::u16string> hits;
  while (selection.Find().Execute()) {
    hits.push_back(selection.Text());
    // Puts the next search's start right behind the hit.
    selection.Collapse(word::WdCollapseDirection::End);
  }
  EXPECT_EQ(hits, (std::vector<std::u16string>{u"123", u"4", u"5"}));
}

TEST_F(FindTest, SpecialCharactersMatchMarksTabsAndDigits) {
  DocxBuilder builder;
  builder.Paragraph("x", Tab(), "y 42").Paragraph("z");
  word::Document document = Open(builder);
  struct Case {
    std::u16string text;
    int32_t start, end;
  };
  // The first paragraph holds x at 0, the tab at 1, y at 2, the space at 3, the digits at 4 and 5
  // and the mark at 6. So y^w^# takes y, the space and the 4, which is 2 to 5.
  for (const Case& c : {Case{u"^t", 1, 2}, Case{u"^#^#", 4, 6}, Case{u"^p", 6, 7}, Case{u"y^w^#", 2, 5}}) {
    // A new range for each case, as a hit would otherwise leave the next search starting from a
    // narrowed one.
    word::Range range = document.Range();
    range.Find().ClearFormatting();
    ASSERT_TRUE(range.Find().Execute(word::FindArguments{.findText = c.text}))
        << std::string(c.text.begin(), c.text.end());
    EXPECT_EQ(range.Start(), c.start);
    EXPECT_EQ(range.End(), c.end);
  }
}

TEST_F(FindTest, LiteralTextMatchesWithOrWithoutCase) {
  DocxBuilder builder;
  // The literal is split after \x84 because B and C are hex digits and would be read as part of
  // the escape. The two UTF-8 bytes make one character, so the text after it starts at 7.
  builder
      .Paragraph(
          "x abd \xC3\x84"
          "BC Abc abc")
      .Paragraph("ABC");
  word::Document document = Open(builder);
  struct Case {
    std::u16string text;
    bool matchCase;
    int32_t start, end;
  };
  // Without case "abc" stops at "Abc" at 10, with case it goes on to 14. "abd" at 2 shares only
  // two letters and must not hit, and the lower-case umlaut finds the capital one at 6 when case
  // is ignored.
  for (const Case& c :
       {Case{u"abc", false, 10, 13}, Case{u"abc", true, 14, 17}, Case{u"\u00E4bc", false, 6, 9},
        Case{u"\u00C4BC", true, 6, 9}, Case{u"ABC", true, 18, 21}, Case{u"bc a", false, 7, 11}}) {
    word::Range range = document.Range();
    range.Find().ClearFormatting();
    ASSERT_TRUE(range.Find().Execute(word::FindArguments{.findText = c.text, .matchCase = c.matchCase}))
        << std::string(c.text.begin(), c.text.end()) << " " << c.matchCase;
    EXPECT_EQ(range.Start(), c.start);
    EXPECT_EQ(range.End(), c.end);
  }
  word::Range range = document.Range();
  EXPECT_FALSE(range.Find().Execute(word::FindArguments{.findText = u"\u00E4BC", .matchCase = true}));
}

TEST_F(FindTest, ReplaceAllByFontDeletesTheMarkersOfTheMainStoryOnly) {
  DocxBuilder builder;
  builder.Paragraph("A", InFont("DOVovadA", "1B"), "B")
      .Table({{"cell"}})
      .Paragraph(InFont("DOVovadA", "U"), "C", InFont("DOVovadA", "U"))
      .Header("Head");
  word::Document document = Open(builder);
  // A marker in the table's cell, typed through the selection.
  word::Selection selection = Selection();
  // "A1BB" and its mark take 0 to 4, so 5 is the start of the cell's text.
  selection.SetRange(5, 5);
  // The selection is empty, so the font applies to what is typed next and "cell" keeps its own.
  selection.Font().SetName(kMarkerFont);
  selection.TypeText(u"7B");
  ASSERT_EQ(document.Tables().Item(1).Range().Text().substr(0, 6), u"7Bcell");

  word::Range range = document.Range();
  range.Find().ClearFormatting();
  // Empty text with a font finds whatever stands in that font, and the empty replacement text
  // below deletes it.
  range.Find().SetText(u"");
  range.Find().Font().SetName(kMarkerFont);
  range.Find().Replacement().ClearFormatting();
  range.Find().Replacement().SetText(u"");
  // No search text is passed here, so the call works with the criteria set on the range's Find
  // above.
  EXPECT_TRUE(range.Find().Execute(word::FindArguments{
      .forward = true, .wrap = word::WdFindWrap::Continue, .replace = word::WdReplace::All}));
  // Of "A1BB" only the "1B" in the marker font goes. The last B looks the same but has another
  // font and stays.
  EXPECT_EQ(document.Paragraphs().First().Range().Text(), u"AB\r");
  EXPECT_EQ(document.Tables().Item(1).Range().Text().substr(0, 4), u"cell");
  EXPECT_EQ(document.Paragraphs().Last().Range().Text(), u"C\r");
  EXPECT_FALSE(document.Range().Find().Execute(word::FindArguments{.findText = u"1B"}));
}

}  // namespace
}  // namespace word_test
