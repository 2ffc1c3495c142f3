// Typing, deleting and formatting: positions, anchors, fields and notes follow, and the layout is
// told only of what can change it.
#include <gtest/gtest.h>

#include "standins/document/edit/editor.h"
#include "standins/document/model/anchor.h"
#include "standins/document/model/story_objects.h"
#include "tests/standins/document/test_support.h"

namespace standins::document {
namespace {

using namespace build;
using testing::A;
using testing::Open;
using testing::ParagraphText;
using testing::U;

// Makes small edits through Editor on built documents and compares the story's text, positions,
// anchors, fields and notes with values worked out by hand. Marker and Plain supply the two kinds
// of typed text: marker text has a font name and size of its own and leaves the layout count
// alone, while plain text raises it. Recorder is attached as an observer to see which changes are
// reported and in what order. Positions count paragraph marks as well as letters, so "one"
// followed by "two" puts the second paragraph at 4. Several tests also save and reopen, to show
// that an edit survives the package.
std::shared_ptr<const CharacterProperties> Marker() {
  auto properties = std::make_shared<CharacterProperties>();
  properties->ascii.name = kMarkerFontName;
  properties->sizeHalfPoints = 2;
  return properties;
}

std::shared_ptr<const CharacterProperties> Plain() { return std::make_shared<const CharacterProperties>(); }

/// Records what the document reports.
struct Recorder : ChangeObserver {
  // Changes are kept in the order reported, so an index here is the number of the edit, counted
  // from 0.
  std::vector<Change> changes;
  void OnChange(const Change& change) override { changes.push_back(change); }
};

TEST(Editor, TypedTextShiftsLaterParagraphsAndAnchors) {
  auto document = Open(DocxBuilder().Paragraph("one").Paragraph("two"));
  Story& main = document->Main();
  // "one" and its mark fill 0 to 3 and "two" starts at 4, so 5 lies between "t" and "w". Two units
  // typed at 1 move it to 7.
  Anchor onTwo(main, 5, Gravity::Before);
  Editor(*document).InsertText(main, 1, u"XY", Plain());
  EXPECT_EQ(main.Text(), u"oXYne\rtwo\r");
  EXPECT_EQ(main.StartOf(*main.ParagraphAt(1)), 6);
  EXPECT_EQ(onTwo.Position(), 7);
  EXPECT_EQ(main.Locate(6).paragraph, main.ParagraphAt(1));
  EXPECT_FALSE(document->Saved());
}

TEST(Editor, AnchorGravityDecidesWhereTextAtItGoes) {
  auto document = Open(DocxBuilder().Paragraph("abc"));
  Story& main = document->Main();
  // All three stand at the insertion point. Gravity::After goes along with the typed text, from 1
  // to 3; Gravity::Before stays at 1; a copy keeps the gravity of its source.
  Anchor start(main, 1, Gravity::After), end(main, 1, Gravity::Before), copy = start;
  Editor(*document).InsertText(main, 1, u"--", Plain());
  EXPECT_EQ(start.Position(), 3);
  EXPECT_EQ(copy.Position(), 3);
  EXPECT_EQ(end.Position(), 1);
}

TEST(Editor, TextTypedAtAFieldOrNoteReferenceLiesOutsideIt) {
  auto document = Open(DocxBuilder().Paragraph("a", build::Field(" REF x ", "r"), Footnote("n"), "b"));
  Story& main = document->Main();
  // The span is copied before the edit, so it still holds the old begin of 1 for the comparison
  // below.
  const FieldSpan before = FieldsOf(main).front();
  Editor editor(*document);
  editor.InsertText(main, before.begin, u"P", Marker());
  const FieldSpan after = FieldsOf(main).front();
  EXPECT_EQ(after.begin, before.begin + 1);
  EXPECT_EQ(A(FieldCode(main, after)), " REF x ");
  // Looked up again after the first insertion has moved it. The field now runs from 2 to 12, so
  // the reference stands at 13, and typing at 13 pushes it to 14.
  const int32_t note =
      PositionOf(*document->Notes()[0]->referenceHome, document->Notes()[0].get(), InlineKind::NoteReference);
  editor.InsertText(main, note, u"F", Marker());
  EXPECT_EQ(
      PositionOf(*document->Notes()[0]->referenceHome, document->Notes()[0].get(), InlineKind::NoteReference),
      note + 1);
  // The literal is broken after \x15 and \x02 because F and b are hexadecimal digits and would
  // otherwise be read as part of the escape.
  EXPECT_EQ(main.Text(), U("aP\x13 REF x \x14r\x15"
                           "F\x02"
                           "b\r"));
}

TEST(Editor, TextTypedInAFieldCodeIsCode) {
  auto document = Open(DocxBuilder().Paragraph(build::Field(" EQ x ", "")));
  Story& main = document->Main();
  // Position 0 is the field's begin character and 1 the leading space, so the letter lands before
  // "EQ", inside the code.
  Editor(*document).InsertText(main, 2, u"A", Marker());
  const Paragraph& paragraph = *main.ParagraphAt(0);
  // The marker's properties differ from those around it, so the letter forms an item of its own
  // and can be found by its whole text.
  const auto typed = std::find_if(paragraph.items.begin(), paragraph.items.end(),
                                  [](const Inline& item) { return item.text == u"A"; });
  ASSERT_NE(typed, paragraph.items.end());
  EXPECT_TRUE(typed->fieldCode);
}

TEST(Editor, MarkersIdentifiersAndAlternativeTextLeaveTheLayoutAlone) {
  auto document = Open(DocxBuilder().Paragraph("text", Picture("old")));
  Recorder recorder;
  document->AddObserver(&recorder);
  Story& main = document->Main();
  Editor editor(*document);
  // Taken before the edits, so that the later checks measure only what they add.
  const uint64_t layout = document->LayoutCount();
  editor.InsertText(main, 0, u"B", Marker());
  editor.SetParagraphId(*main.ParagraphAt(0), u"P1");
  editor.SetAlternativeText(*ShapesOf(main).front(), u"new");
  // Removing the marker typed at 0 must be as invisible to the layout as typing it was.
  editor.Delete(main, 0, 1);
  EXPECT_EQ(document->LayoutCount(), layout);
  EXPECT_EQ(document->EditCount(), 4u);
  editor.InsertText(main, 0, u"x", Plain());
  EXPECT_EQ(document->LayoutCount(), layout + 1);
  // The changed paragraph is stamped with the new layout count, which tells it apart from
  // paragraphs that the edit did not touch.
  EXPECT_EQ(main.ParagraphAt(0)->LayoutStamp(), document->LayoutCount());
  editor.InsertText(main, 2, u"MM", Marker());
  // The paragraph now begins "xtMMext". Of its first three units one is a marker, and of its first
  // six, two.
  EXPECT_EQ(MarkerUnitsBefore(*main.ParagraphAt(0), 3), 1);
  EXPECT_EQ(MarkerUnitsBefore(*main.ParagraphAt(0), 6), 2);
  // Six edits, six reports: marker, identifier, alternative text, deletion, plain text, marker.
  // Index 4 is therefore the plain "x".
  ASSERT_EQ(recorder.changes.size(), 6u);
  EXPECT_FALSE(recorder.changes[0].affectsLayout);
  EXPECT_EQ(recorder.changes[1].kind, ChangeKind::Identifier);
  EXPECT_TRUE(recorder.changes[4].affectsLayout);
  EXPECT_EQ(A(main.ParagraphAt(0)->id), "P1");
  // The recorder is destroyed before the document, so it is taken off first and the document is
  // not left with a pointer to it.
  document->RemoveObserver(&recorder);
}

TEST(Editor, AParagraphMarkInTheTextSplitsTheParagraph) {
  auto document = Open(DocxBuilder().Paragraph("ab"));
  Story& main = document->Main();
  // The inserted text is three units long with its mark, so this anchor goes from 1 to 4, into the
  // new second paragraph.
  Anchor end(main, 1, Gravity::After);
  Editor(*document).InsertText(main, 1, u"1\r2", Plain());
  ASSERT_EQ(main.ParagraphCount(), 2);
  EXPECT_EQ(ParagraphText(*document, 0), "a1");
  EXPECT_EQ(ParagraphText(*document, 1), "2b");
  EXPECT_EQ(end.Position(), 4);  // still just before "b"
}

TEST(Editor, DeletingAcrossAMarkJoinsButCellMarksStay) {
  auto document = Open(DocxBuilder().Paragraph("one").Paragraph("two").Table({{"a", "b"}}));
  Story& main = document->Main();
  Anchor onTwo(main, 5, Gravity::Before);
  Editor editor(*document);
  editor.Delete(main, 2, 5);  // "e\rt"
  EXPECT_EQ(ParagraphText(*document, 0), "onwo");
  // The anchor stood at the end of the deleted range, 2 to 5, and falls back to where the range
  // began.
  EXPECT_EQ(onTwo.Position(), 2);
  const int32_t cell = main.StartOf(*main.ParagraphAt(1));
  // Three positions are covered, yet only the two letters go. Each cell mark stays and appears in
  // the text as \r\a, as does the row mark, so the table keeps its shape.
  editor.Delete(main, cell, cell + 3);  // "a", the cell mark, "b"
  EXPECT_EQ(main.Text(), U("onwo\r\r\a\r\a\r\a\r"));
}

TEST(Editor, DeletingANoteReferenceDeletesTheNote) {
  auto document = Open(DocxBuilder().Paragraph("a", Footnote("first"), Footnote("second")));
  Story& main = document->Main();
  Editor(*document).Delete(main, 1, 2);
  // Only the second note is left; its text opens with its own reference character.
  EXPECT_EQ(document->Footnotes()->Text(), U("\x02 second\r"));
  EXPECT_EQ(main.Text(), U("a\x02\r"));
}

TEST(Editor, FormattingSplitsRunsAndSharesTheNewProperties) {
  auto document = Open(DocxBuilder().Paragraph("abcdef"));
  Story& main = document->Main();
  Editor(*document).Format(main, 1, 4, [](CharacterProperties& p) { p.italic = true; });
  const Paragraph& paragraph = *main.ParagraphAt(0);
  // The range 1 to 4 cuts "abcdef" into "a", "bcd" and "ef".
  ASSERT_EQ(paragraph.items.size(), 3u);
  EXPECT_EQ(paragraph.items[1].text, u"bcd");
  EXPECT_EQ(paragraph.items[1].properties->italic, true);
  // An item may have no properties at all, so the pointer is tested before italic is read.
  EXPECT_FALSE(paragraph.items[0].properties && paragraph.items[0].properties->italic);
  EXPECT_EQ(main.Text(), u"abcdef\r");
}

// Marks typed into a paragraph grow its items by a little at a time: the paragraph keeps them for
// the rest of the conversion, so doubling would leave up to half of the list unused.
TEST(Editor, TypedMarksLeaveLittleUnusedRoomInTheParagraph) {
  auto document = Open(DocxBuilder().Paragraph("abcdefghijklmnopqrstuvwxyz"));
  Story& main = document->Main();
  Editor editor(*document);
  // Going from the back, each insertion leaves the smaller positions unmoved, so i always counts
  // letters of the original text.
  for (int32_t i = 20; i > 0; --i) editor.InsertText(main, i, u"|", Marker());
  const Paragraph& paragraph = *main.ParagraphAt(0);
  EXPECT_EQ(main.Text(), u"a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|s|t|uvwxyz\r");
  // Twenty marks cut the letters into 21 pieces, which makes 41 items.
  ASSERT_EQ(paragraph.items.size(), 41u);
  // Allows a quarter more room than is used: with 41 items the capacity may be at most 51.
  EXPECT_LE(paragraph.items.capacity() * 4, paragraph.items.size() * 5);
}

// Properties that most paragraphs lack are kept apart from the paragraph; a split copies them,
// so formatting one half leaves the other half as it was.
TEST(Editor, ASplitParagraphFormatsItsBordersAndShadingAlone) {
  auto document = Open(DocxBuilder().RawBlock(
      R"(<w:p><w:pPr><w:pBdr><w:top w:val="single" w:sz="4"/></w:pBdr><w:shd w:val="clear" w:fill="FF0000"/>)"
      R"(</w:pPr><w:r><w:t>abcdef</w:t></w:r></w:p>)"));
  Story& main = document->Main();
  Editor editor(*document);
  // Splits into "abc" and "def" and returns the second half, which is paragraph 1 from here on.
  Paragraph& second = editor.SplitParagraph(*main.ParagraphAt(0), 3);
  editor.FormatParagraph(second, [](ParagraphProperties& p) {
    p.shading->fill.rgb = 0x00FF00;
    p.borders.reset();
  });
  const ParagraphProperties& first = main.ParagraphAt(0)->properties;
  const ParagraphProperties& formatted = main.ParagraphAt(1)->properties;
  // Stops before the dereferences below if formatting the second half took these from the first.
  ASSERT_TRUE(first.shading && first.borders && first.borders->top);
  EXPECT_EQ(first.shading->fill.rgb, 0xFF0000u);
  EXPECT_EQ(first.borders->top->style, "single");
  ASSERT_TRUE(formatted.shading);
  EXPECT_EQ(formatted.shading->fill.rgb, 0x00FF00u);
  EXPECT_FALSE(formatted.borders);
}

TEST(Editor, BuiltInStylesMadeOnDemandAreSaved) {
  auto document = Open(DocxBuilder().Paragraph("x"));
  // The document defines no such style, and the name is given in lower case; the lookup still
  // finds the built-in one and reports it in Word's spelling.
  const Style* followed = document->Styles().ByName(u"followedhyperlink");
  ASSERT_NE(followed, nullptr);
  EXPECT_EQ(followed->WordName(), u"FollowedHyperlink");
  EXPECT_EQ(document->Styles().ByName(u"heading 4")->WordName(), u"Heading 4");
  EXPECT_EQ(document->Styles().ByName(u"No Such Style"), nullptr);
  // Uses the style made on demand, so the saved package must carry its definition for the
  // identifier to lead anywhere.
  Editor(*document).FormatParagraph(*document->Main().ParagraphAt(0),
                                    [](ParagraphProperties& p) { p.styleId = u"Heading4"; });
  const auto reopened = Document::Open(document->SaveToBytes());
  const Style* heading = reopened->Styles().ById(u"Heading4");
  ASSERT_NE(heading, nullptr);
  // After reopening, the style comes from the package and is no longer marked as made on demand.
  EXPECT_FALSE(heading->synthetic);
  // Outline levels count from 0, so heading 4 has level 3.
  EXPECT_EQ(heading->paragraph.outlineLevel, 3);
  EXPECT_EQ(reopened->Main().ParagraphAt(0)->properties.styleId, u"Heading4");
}

TEST(Editor, RefusesPositionsThatHoldNoText) {
  auto document = Open(DocxBuilder().Table({{"a"}}));
  Story& main = document->Main();
  Editor editor(*document);
  // Paragraph 0 is the cell with "a" and paragraph 1 the mark that ends the row, which cannot hold
  // text.
  const int32_t rowMark = main.StartOf(*main.ParagraphAt(1));
  EXPECT_THROW(editor.InsertText(main, rowMark, u"x", Plain()), std::invalid_argument);
  // The last position that can be typed at is Length() - 1, before the final mark; Length() itself
  // is refused.
  EXPECT_THROW(editor.InsertText(main, main.Length(), u"x", Plain()), std::invalid_argument);
  EXPECT_THROW(editor.InsertText(main, -1, u"x", Plain()), std::invalid_argument);
}

TEST(Editor, EditsReachAPackageOnlyWhenSavedAndReopenWithTheSameText) {
  const std::string original =
      DocxBuilder()
          .Paragraph("See", Footnote("note"), " ", Hyperlink("https://a.org/", "link"))
          .Table({{"a", "b"}})
          .Paragraph(Ruby("base", "ruby"))
          .Bytes();
  auto document = Document::Open(original);
  Story& main = document->Main();
  Editor editor(*document);
  for (int32_t i = main.ParagraphCount() - 1; i >= 0; --i) {
    const Paragraph& paragraph = *main.ParagraphAt(i);
    // Row marks are skipped because InsertText throws there. The start is asked for anew each
    // time, so earlier insertions cannot make it stale.
    if (paragraph.mark != ParagraphMark::Row)
      editor.InsertText(main, main.StartOf(paragraph), u"M", Marker());
  }
  // The unit after the separator is the first of the field's result, so the marker goes into the
  // visible link text and not into its code.
  const int32_t link = FieldsOf(main)[0].separate + 1;
  editor.InsertText(main, link, u"H", Marker());
  // The original bytes contain no capital M in the main text, so finding one would mean that the
  // edits had reached them.
  EXPECT_EQ(Document::Open(original)->Main().Text().find(u'M'), std::u16string::npos);
  const auto reopened = Document::Open(document->SaveToBytes());
  EXPECT_EQ(reopened->Main().Text(), main.Text());
  EXPECT_TRUE(document->Saved());
  // The hyperlink and ruby stay what they were, with the typed marker inside the link.
  const auto fields = FieldsOf(reopened->Main());
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0].field->origin, FieldOrigin::Hyperlink);
  EXPECT_EQ(fields[1].field->origin, FieldOrigin::Ruby);
  const Paragraph& first = *reopened->Main().ParagraphAt(0);
  // The marker typed at the paragraph's start is still recognised as one after the round trip.
  EXPECT_TRUE(first.items.front().IsMarker());
  EXPECT_EQ(reopened->Footnotes()->Text(), document->Footnotes()->Text());
}

TEST(Editor, LookUpsByIndexAndPositionAgreeAfterManyEdits) {
  DocxBuilder builder;
  for (int i = 0; i < 200; ++i) builder.Paragraph("paragraph " + std::to_string(i));
  auto document = Open(builder);
  Story& main = document->Main();
  Editor editor(*document);
  for (int32_t i = 0; i < main.ParagraphCount(); i += 3) {
    // The inserted length runs from 1 to 7 with i, for example 4 at paragraph 3 and 3 at paragraph
    // 9, so an error in one shift is not hidden by equal steps.
    editor.InsertText(main, main.StartOf(*main.ParagraphAt(i)) + 2,
                      std::u16string(static_cast<size_t>(i % 7 + 1), u'm'), Marker());
  }
  int32_t start = 0;
  for (int32_t i = 0; i < main.ParagraphCount(); ++i) {
    const Paragraph* paragraph = main.ParagraphAt(i);
    ASSERT_EQ(main.StartOf(*paragraph), start);
    // Asks for the paragraph's last position, its mark, which must still belong to it and not to
    // the next paragraph.
    ASSERT_EQ(main.Locate(start + paragraph->Length() - 1).paragraph, paragraph);
    // For the last paragraph this asks for an index one past the end, and both calls must agree
    // there too.
    ASSERT_EQ(main.Next(*paragraph), main.ParagraphAt(i + 1));
    start += paragraph->Length();
  }
  EXPECT_EQ(main.Length(), start);
}

}  // namespace
}  // namespace standins::document
