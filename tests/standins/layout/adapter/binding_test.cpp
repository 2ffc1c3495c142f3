/*
 * Checks that a layout follows the document it is bound to. Documents are built in memory and
 * opened, and a LayoutBinding on each hands out the layout that is asked for pages and points. In
 * the editing tests the edits go to the document alone while the layout was obtained beforehand,
 * and LayoutCount tells whether an answer came from the layout there was or from a new one. The
 * other tests look at what is read and laid out: blocks and notes, list labels, and which
 * paragraphs share one record of properties.
 */
#include <gtest/gtest.h>

#include "standins/document/builder/docx_builder.h"
#include "standins/document/edit/editor.h"
#include "standins/document/model/document.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/package/zip_archive.h"
#include "standins/document/package/zip_writer.h"
#include "standins/layout/adapter/document_reader.h"
#include "standins/layout/adapter/layout_binding.h"

namespace {

using namespace standins;
using document::build::DocxBuilder;

// The font name is what sets marker text apart from real text in the test that types it: the same
// editor call without these properties leads to a new layout.
std::shared_ptr<const document::CharacterProperties> MarkerFont() {
  auto properties = std::make_shared<document::CharacterProperties>();
  properties->ascii.name = u"DOVovadA";
  properties->highAnsi.name = u"DOVovadA";
  return properties;
}

// Each round adds two words, 12 characters with their spaces, so LongText(40) is 80 words or 480
// characters.
std::string LongText(int words) {
  std::string text;
  for (int i = 0; i < words; ++i) text += "lorem ipsum ";
  return text;
}

// The starts are a snapshot: text inserted into one paragraph shifts the start of each later one,
// so they have to be read again after such an edit.
std::vector<int32_t> ParagraphStarts(const document::Document& document) {
  std::vector<int32_t> starts;
  const document::Story& main = document.Main();
  for (int32_t i = 0; i < main.ParagraphCount(); ++i) starts.push_back(main.StartOf(*main.ParagraphAt(i)));
  return starts;
}

TEST(Binding, ReadsSectionsTablesNotesAndFields) {
  DocxBuilder builder;
  builder.Heading(1, "Title")
      .Paragraph("Body with ", document::build::Bold("bold"), " text and a note",
                 document::build::Footnote("The note."))
      .Table({{"Name", "Value"}, {"a", "1"}, {"b", "2"}}, 1)
      .Paragraph("Page ", document::build::Field(" PAGE ", "1"), " and a ", document::build::Tab(), "tab")
      .Footer("Footer text");
  auto doc = document::Document::Open(builder.Bytes());
  const layout::DocumentInput input = layout::ReadLayoutInput(*doc);
  ASSERT_EQ(input.sections.size(), 1u);
  ASSERT_EQ(input.footnotes.size(), 1u);
  ASSERT_TRUE(input.sections[0].footers.primary.has_value());
  int tables = 0;
  // The blocks must come in document order without overlapping: each may start no earlier than the
  // one before it ended. A gap between two blocks would pass here.
  layout::Position last = 0;
  for (const layout::Block& block : input.sections[0].blocks) {
    if (block.Table() != nullptr) ++tables;
    const layout::Position start = block.Paragraph() ? block.Paragraph()->start : block.Table()->start;
    EXPECT_GE(start, last);
    last = block.Paragraph() ? block.Paragraph()->end : block.Table()->end;
  }
  EXPECT_EQ(tables, 1);
  // Positions end where the model's main story ends.
  EXPECT_EQ(last, doc->Main().Length());

  layout::LayoutBinding binding(*doc);
  layout::DocumentLayout& layout = binding.Layout();
  EXPECT_EQ(layout.PageCount(), 1);
  EXPECT_FALSE(layout.Result().pages[0].footnotes.empty());
  EXPECT_FALSE(layout.Result().pages[0].footer.empty());
  for (const int32_t start : ParagraphStarts(*doc))
    EXPECT_TRUE(layout.PageOf(layout::kMainStory, start)) << start;
}

TEST(Binding, MarkersTypedThroughTheEditorMoveNothing) {
  DocxBuilder builder;
  for (int i = 0; i < 30; ++i) builder.Paragraph(LongText(40));
  auto doc = document::Document::Open(builder.Bytes());
  layout::LayoutBinding binding(*doc);
  layout::DocumentLayout& layout = binding.Layout();
  const int32_t pages = layout.PageCount();
  std::vector<int32_t> starts = ParagraphStarts(*doc);
  std::vector<layout::PagePoint> before;
  // Five characters in is just after the first "lorem", so the point depends on the width of real
  // text and not only on where the line begins.
  for (int32_t start : starts) before.push_back(*layout.PointOf(layout::kMainStory, start + 5));

  document::Editor editor(*doc);
  // Going from the last paragraph to the first keeps the starts not yet used valid. Going forward,
  // the first insertion would already leave starts[1] three characters short.
  for (size_t i = starts.size(); i-- > 0;) editor.InsertText(doc->Main(), starts[i], u"12F", MarkerFont());
  EXPECT_EQ(layout.LayoutCount(), 1);
  EXPECT_EQ(layout.PageCount(), pages);
  starts = ParagraphStarts(*doc);
  for (size_t i = 0; i < starts.size(); ++i) {
    // The 3 skips this paragraph's own marker and the 5 is the offset measured before. For i = 2
    // the start has moved by 6 for the two markers ahead of it, so the position is 9 beyond the
    // old one but must have the same point.
    const auto after = layout.PointOf(layout::kMainStory, starts[i] + 3 + 5);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->page, before[i].page);
    EXPECT_DOUBLE_EQ(after->x, before[i].x);
    EXPECT_DOUBLE_EQ(after->y, before[i].y);
  }
  // Identifiers move nothing either; real text lays the document out again.
  editor.SetParagraphId(*doc->Main().ParagraphAt(0), u"id-1");
  EXPECT_EQ(layout.LayoutCount(), 1);
  // The insertion goes behind the marker, at the start of the paragraph's real text, and without
  // the marker's font.
  editor.InsertText(doc->Main(), starts[0] + 3, u"More words ", nullptr);
  // The number is not needed; the call asks the layout for an answer, so that the edit has been
  // taken up before the count is read.
  layout.PageCount();
  EXPECT_EQ(layout.LayoutCount(), 2);
}

// A run holds an index into its paragraph's styles, not a colour, hence the second lookup. The
// first page needs at least one body item, or at() throws; if that item is not a paragraph, the
// automatic colour is returned.
layout::Color FirstRunColour(const layout::LayoutResult& result) {
  const layout::ParagraphFragment* first = result.pages.at(0).body.at(0).Paragraph();
  if (first == nullptr) return layout::kAutomaticColor;
  return first->paragraph->styles.at(static_cast<size_t>(first->LineAt(0).runs.at(0).style)).color;
}

// A new text colour moves no glyph: places are answered from the layout there is, and only the
// pages drawn next are laid out again, in the new colour.
TEST(Binding, ARecolouringRepaintsOnlyWhatIsDrawn) {
  DocxBuilder builder;
  for (int i = 0; i < 30; ++i) builder.Paragraph(LongText(40));
  auto doc = document::Document::Open(builder.Bytes());
  layout::LayoutBinding binding(*doc);
  layout::DocumentLayout& layout = binding.Layout();
  const int32_t last = doc->Main().Length() - 1;
  const layout::PagePoint before = *layout.PointOf(layout::kMainStory, last);
  constexpr uint32_t kRed = 0xFF0000;

  document::Editor editor(*doc);
  editor.Format(
      doc->Main(), 0, last,
      [](document::CharacterProperties& p) {
        p.color = document::Color{false, kRed};
      },
      document::FormatEffect::PaintOnly);
  const layout::PagePoint after = *layout.PointOf(layout::kMainStory, last);
  EXPECT_EQ(after.page, before.page);
  EXPECT_DOUBLE_EQ(after.y, before.y);
  // The last position lies on the last page, so its page index plus one is the number of pages.
  EXPECT_EQ(layout.Places().pages.size(), static_cast<size_t>(before.page + 1));
  // This count has to be read before Result() is called below, since asking for the result to draw
  // is what brings the second layout.
  EXPECT_EQ(layout.LayoutCount(), 1);

  // The document's colour has red in the high byte, 0xFF0000, and the layout's has it in the low
  // byte, so the same red reads 0x0000FF here.
  EXPECT_EQ(FirstRunColour(layout.Result()), 0x0000FFu);  // red in the low byte
  EXPECT_EQ(layout.LayoutCount(), 2);
}

}  // namespace

namespace {

// Copies the package part by part and changes the numbering part alone. A part that cannot be read
// is written out empty.
std::string WithSymbolBullets(const std::string& docx) {
  document::ZipArchive archive(docx);
  document::ZipWriter writer;
  for (const std::string& name : archive.Names()) {
    std::string bytes = archive.Read(name).value_or(std::string());
    if (name == "word/numbering.xml") {
      // The bytes are UTF-8: this is U+2022, and the replacement below holds U+F0B7 in the
      // private-use area.
      const std::string bullet = "<w:lvlText w:val=\"\xE2\x80\xA2\"/>";
      const std::string symbol =
          "<w:lvlText w:val=\"\xEF\x82\xB7\"/><w:rPr><w:rFonts w:ascii=\"Symbol\" "
          "w:hAnsi=\"Symbol\"/></w:rPr>";
      // The search resumes at the replaced spot, not behind it. It still ends, because the
      // replacement does not contain the string searched for.
      for (size_t at = bytes.find(bullet); at != std::string::npos; at = bytes.find(bullet, at))
        bytes.replace(at, bullet.size(), symbol);
    }
    writer.Add(name, std::move(bytes));
  }
  return writer.Finish();
}

// A bullet of the Symbol font is kept in the private-use area, which no installed font draws.
TEST(Binding, ListLabelsTakeTheirLevelsFontAndShowSymbolBulletsAsUnicode) {
  const auto model =
      document::Document::Open(WithSymbolBullets(DocxBuilder().ListItem(1, 0, "item").Bytes()));
  layout::LayoutBinding binding(*model);
  const layout::LayoutResult& result = binding.Layout().Result();
  ASSERT_FALSE(result.pages.empty());
  const layout::ParagraphFragment* item = result.pages[0].body.at(0).Paragraph();
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->paragraph->properties->label.has_value());
  // The character is translated but the family stays Symbol, as the level states it.
  EXPECT_EQ(item->paragraph->properties->label->text, u"\u2022");
  EXPECT_EQ(item->paragraph->properties->label->style.family, u"Symbol");
}

}  // namespace

namespace {

// Tables are passed over and only the first page is read. The pointers lead into `result`, so the
// layout that owns it must outlive them.
std::vector<const layout::ParagraphFragment*> BodyParagraphs(const layout::LayoutResult& result) {
  std::vector<const layout::ParagraphFragment*> paragraphs;
  for (const layout::PageItem& item : result.pages.at(0).body) {
    if (const layout::ParagraphFragment* paragraph = item.Paragraph()) paragraphs.push_back(paragraph);
  }
  return paragraphs;
}

}  // namespace

// Paragraphs with equal properties hold one record, from the input to their layouts; one that a
// border group amends gets its own and leaves the others as they were.
TEST(Binding, ParagraphsWithEqualPropertiesShareOneRecord) {
  const std::string bordered =
      "<w:p><w:pPr><w:pBdr><w:top w:val=\"single\" w:sz=\"4\" w:space=\"1\" w:color=\"000000\"/>"
      "</w:pBdr></w:pPr><w:r><w:t>Boxed</w:t></w:r></w:p>";
  DocxBuilder builder;
  builder.Paragraph("One")
      .Heading(1, "Title")
      .Paragraph("Two")
      .RawBlock(bordered)
      .RawBlock(bordered)
      .Paragraph("Three");
  auto doc = document::Document::Open(builder.Bytes());
  layout::LayoutBinding binding(*doc);
  const auto paragraphs = BodyParagraphs(binding.Layout().Result());
  // The indexes used below rest on this count: 0, 2 and 5 are the plain paragraphs, 1 is the
  // heading, 3 and 4 are the bordered pair.
  ASSERT_EQ(paragraphs.size(), 6u);
  const auto& one = paragraphs[0]->paragraph->properties;
  EXPECT_TRUE(one.SharesRecordWith(paragraphs[2]->paragraph->properties));
  EXPECT_TRUE(one.SharesRecordWith(paragraphs[5]->paragraph->properties));
  EXPECT_FALSE(one.SharesRecordWith(paragraphs[1]->paragraph->properties));

  // The two are written alike, yet cannot share: as neighbours in one border group the first joins
  // only the next and the second only the previous, so their records differ.
  const auto& first = paragraphs[3]->paragraph->properties;
  const auto& second = paragraphs[4]->paragraph->properties;
  EXPECT_FALSE(first.SharesRecordWith(second));
  EXPECT_TRUE(first->bordersJoinNext && !first->bordersJoinPrevious);
  EXPECT_TRUE(second->bordersJoinPrevious && !second->bordersJoinNext);
}

TEST(SharedProperties, AnEditCopiesASharedRecordAndKeepsAnOwnOne) {
  layout::ParagraphProperties indented;
  indented.startIndent = 36;
  layout::SharedProperties held(indented);
  layout::SharedProperties copy = held;
  // Both hold one record until this call, which gives `copy` its own: `held` keeps a spaceAfter of
  // 0, while the indent of 36 is carried over.
  copy.Edit().spaceAfter = 6;
  EXPECT_EQ(held->spaceAfter, 0);
  EXPECT_EQ(copy->startIndent, 36);
  EXPECT_FALSE(held == copy);

  // The address shows whether a second edit copies again. The record now belongs to `copy` alone,
  // so it must be changed in place.
  const layout::ParagraphProperties* own = &*copy;
  copy.Edit().spaceAfter = 12;
  EXPECT_EQ(&*copy, own);

  // An edit to a default-made object must not reach the defaults that later objects start from.
  layout::SharedProperties defaults;
  defaults.Edit().alignment = layout::Alignment::Center;
  EXPECT_EQ(layout::SharedProperties()->alignment, layout::Alignment::Start);
  EXPECT_EQ(layout::SharedProperties(), layout::SharedProperties(layout::ParagraphProperties{}));
}
