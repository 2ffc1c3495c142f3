// The window's one Selection: where it goes, what it reads, and the font pending on it.
#include <gtest/gtest.h>

#include "../support/word_fixture.h"
#include "standins/word/application/application.h"
#include "standins/word/application/application_state.h"

namespace word_test {
namespace {

using standins::document::build::Bookmarked;
using standins::document::build::Footnote;

constexpr char16_t kMarkerFont[] = u"DOVovadA";

// The first paragraph has "First " at 0 to 5, the bookmarked "target" at 6 to 11, " here" at 12 to
// 16 and its mark at 17. "Second" starts at 18, the footnote reference is at 24 and the last mark
// at 25.
class SelectionTest : public WordTest {
 protected:
  void SetUp() override {
    WordTest::SetUp();
    DocxBuilder builder;
    builder.Paragraph("First ", Bookmarked("_Ref1", "target"), " here")
        .Paragraph("Second", Footnote("Note text"));
    document = Open(builder);
  }

  /// Formats the collapsed selection as a marker run, as the marking passes do.
  static void SetMarkerFont(const word::Selection& selection) {
    // On a collapsed selection these setters change no existing text. They build up a pending font
    // for the next typed text, which a move of the selection discards.
    word::Font font = selection.Font();
    font.SetName(kMarkerFont);
    font.SetNameBi(kMarkerFont);
    font.SetSize(1.0);
    font.SetBold(0);
    font.SetColor(word::kAutomaticColor);
  }

  word::Document document;
};

// Both wrappers lead to the same selection, so a change through one shows in the other. Range
// hands out an independent copy, and moving that copy leaves the selection at 2 to 4.
TEST_F(SelectionTest, IsOnePerWindowAndItsRangeIsACopy) {
  word::Selection first = Selection();
  first.SetRange(2, 4);
  word::Selection again = document.ActiveWindow().Selection();
  EXPECT_EQ(again.Start(), 2);
  word::Range copy = again.Range();
  copy.SetRange(0, 1);
  EXPECT_EQ(first.Start(), 2);
  EXPECT_EQ(first.End(), 4);
}

// A collapsed selection at 1 reads "i", the character after it, while a collapsed Range at the
// same place reads an empty text.
TEST_F(SelectionTest, CollapsedReadsTheNextCharacterAndAStartPastTheEndDragsTheEnd) {
  word::Selection selection = Selection();
  selection.SetRange(1, 1);
  EXPECT_EQ(selection.Text(), u"i");
  EXPECT_EQ(selection.Characters().First().Text(), u"i");
  EXPECT_EQ(document.Range(1, 1).Text(), u"");
  selection.SetRange(2, 4);
  // The new start 8 lies past the end 4, so the end is pulled along and the selection collapses at
  // 8.
  selection.SetStart(8);
  EXPECT_EQ(selection.Start(), 8);
  EXPECT_EQ(selection.End(), 8);
}

TEST_F(SelectionTest, APendingFontAppliesToTheNextTypedTextOnly) {
  word::Selection selection = Selection();
  selection.HomeKey(word::WdUnits::Story);
  SetMarkerFont(selection);
  EXPECT_EQ(selection.Font().Name(), kMarkerFont);
  selection.TypeText(u"1B");
  // Right after typing, the selection reports the font of the typed text.
  EXPECT_EQ(selection.Font().Name(), kMarkerFont);
  word::Range typed = document.Range(0, 2);
  EXPECT_EQ(typed.Text(), u"1B");
  EXPECT_EQ(typed.Font().Name(), kMarkerFont);
  EXPECT_DOUBLE_EQ(typed.Font().Size(), 1.0);
  // "First" now lies at 2 to 6. Its name equals that of one of its letters, which rules out a
  // mixed range, since that would read as an empty name.
  EXPECT_EQ(document.Range(2, 7).Font().Name(), document.Range(3, 4).Font().Name());
  EXPECT_NE(document.Range(2, 7).Font().Name(), kMarkerFont);

  // A font set and then left behind by a move is dropped.
  selection.SetRange(7, 7);
  SetMarkerFont(selection);
  // Moving from 7 to 9 before typing drops the marker font, so "x" takes on a different one.
  selection.SetRange(9, 9);
  selection.TypeText(u"x");
  EXPECT_NE(document.Range(9, 10).Font().Name(), kMarkerFont);
}

// The range covers "PFi", one marker letter and two plain ones. Name and size differ, so they read
// as an empty string and kUndefined; the color is automatic in both parts and is still reported.
TEST_F(SelectionTest, MixedValuesReadUndefined) {
  word::Selection selection = Selection();
  selection.HomeKey(word::WdUnits::Story);
  SetMarkerFont(selection);
  selection.TypeText(u"P");
  word::Font both = document.Range(0, 3).Font();
  EXPECT_EQ(both.Name(), u"");
  EXPECT_DOUBLE_EQ(both.Size(), static_cast<double>(word::kUndefined));
  EXPECT_EQ(both.Color(), word::kAutomaticColor);
}

TEST_F(SelectionTest, FollowsGoToAndFollowAcrossStories) {
  word::Selection selection = Selection();
  // The bookmark is stored as "_Ref1" and asked for as "_REF1", so the lookup ignores case. GoTo
  // both moves the selection and returns the target's range.
  word::Range target = selection.GoTo(word::WdGoToItem::Bookmark, std::nullopt, std::nullopt, u"_REF1");
  EXPECT_EQ(target.Text(), u"target");
  EXPECT_EQ(selection.Text(), u"target");
  EXPECT_THROW(selection.GoTo(word::WdGoToItem::Bookmark, std::nullopt, std::nullopt, u"absent"), com::Error);

  // The selection wrapper was fetched earlier and still follows into the footnote story, where
  // HomeKey goes to that story's start and not to the main text.
  document.Footnotes().Item(1).Range().Select();
  EXPECT_EQ(selection.StoryType(), word::WdStoryType::Footnotes);
  selection.HomeKey(word::WdUnits::Story);
  EXPECT_EQ(selection.StoryType(), word::WdStoryType::Footnotes);
  EXPECT_EQ(selection.Start(), 0);
}

// With 0 to 3 selected, MoveLeft by one just collapses to 0, and that counts as the one unit
// moved. Moving a paragraph lands at 18, and extending by three selects "Sec".
TEST_F(SelectionTest, MovesByUnitsAndCollapsesFirst) {
  word::Selection selection = Selection();
  selection.SetRange(0, 3);
  EXPECT_EQ(selection.MoveLeft(word::WdUnits::Character, 1), 1);
  EXPECT_EQ(selection.Start(), 0);
  EXPECT_EQ(selection.End(), 0);
  EXPECT_EQ(selection.Move(word::WdUnits::Paragraph, 1), 1);
  EXPECT_EQ(selection.Paragraphs().First().Range().Text(), document.Paragraphs().Item(2).Range().Text());
  EXPECT_EQ(selection.MoveRight(word::WdUnits::Character, 3, word::WdMovementType::Extend), 3);
  EXPECT_EQ(selection.Text(), u"Sec");
  selection.EndKey(word::WdUnits::Story);
  // The story's end for a cursor is before the final paragraph mark, here 25 of 26.
  EXPECT_EQ(selection.Start(), document.Content().End() - 1);
  EXPECT_EQ(selection.End(), selection.Start());
}

class Lifetime : public WordTest {};

TEST_F(Lifetime, OpenIsSavedCloseUnsavedUndoesEditsAndClosedDocumentsFail) {
  DocxBuilder builder;
  builder.Paragraph("Keep me");
  word::Document document = Open(builder);
  EXPECT_TRUE(document.Saved());
  EXPECT_EQ(application.Version(), u"16.0");
  word::Selection selection = Selection();
  selection.TypeText(u"changed ");
  EXPECT_FALSE(document.Saved());
  EXPECT_THROW(document.Close(), com::Error);  // changes, and no one to ask
  // The refused Close left the document open, so it can be closed again, this time giving up the
  // edits.
  document.Close(word::WdSaveOptions::DoNotSave);
  EXPECT_THROW(document.Range(), com::Error);
  EXPECT_THROW(application.ActiveDocument(), com::Error);
  EXPECT_EQ(application.Documents().Count(), 0);

  // The fixture's `file` still owns the temporary document, so it can be opened again, and its
  // text shows that the typing did not reach the disk.
  word::Document reopened = application.Documents().Open(file->WindowsPath());
  EXPECT_EQ(reopened.Content().Text(), u"Keep me\r");
  EXPECT_TRUE(reopened.Saved());
}

TEST_F(Lifetime, TheVersionCanBeSetAndUnknownMembersAreReported) {
  // The cast reaches the implementation behind the wrapper, because the version is changed
  // directly in its state.
  auto* state = dynamic_cast<standins::word::Application*>(application.Raw());
  ASSERT_NE(state, nullptr);
  state->State().version = u"15.0";
  EXPECT_EQ(application.Version(), u"15.0");
  EXPECT_THROW(application.Get(u"NoSuchMember"), com::Error);
  ASSERT_EQ(recorder.Gaps().size(), 1u);
  EXPECT_EQ(recorder.Gaps()[0].place, "Application");
  // The unknown member was recorded as a gap. TearDown starts reporting at this index, so without
  // the 1 the provoked gap would fail the test.
  expectedGaps = 1;
}

}  // namespace
}  // namespace word_test
