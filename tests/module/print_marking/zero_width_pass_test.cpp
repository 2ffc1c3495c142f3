// The print route's marking before the first print: the marker runs of each story, the paragraphs
// of complex-script text, comment scopes, cancels, and the Word state put back.
#include <gtest/gtest.h>

#include "module/marking/find_hits.h"
#include "module/marking/print_preparation.h"
#include "module/marking/zero_width_pass.h"
#include "platform/com/call_hook.h"
#include "print_marking_fixture.h"

namespace marking_test {
namespace {

namespace build = standins::document::build;

// Runs the marking pass over whole documents and compares the text it leaves, the paragraph hits
// it records and the Word settings it gives back. Most tests open a document, make a context
// through PrintPrep and call the pass; those on settings go through the full preparation, which
// makes its own context. Options have to be set before that call. This builder gives one paragraph
// with raised and lowered digits and one with underline, strike, double strike and outline.
DocxBuilder FontEffects() {
  DocxBuilder builder;
  builder
      .Paragraph("E = mc", build::Superscript("2"), " and H",
                 build::Run("2", "<w:vertAlign w:val=\"subscript\"/>"), "O.")
      .Paragraph("Some ", build::Underlined("underlined"), ", ", build::Run("struck", "<w:strike/>"), ", ",
                 build::Run("doubled", "<w:dstrike/>"), " and ", build::Run("hollow", "<w:outline/>"),
                 " text.");
  return builder;
}

TEST_F(PrintMarkingTest, BracketsEveryFontEffectWithItsKindCode) {
  Open(FontEffects());
  vlmx::AddZWChars(PrintPrep());
  EXPECT_EQ(vlmx::g_nLastError, vlmx::last_error::Success);
  // Single and double strike share the code S, so the markers do not tell them apart.
  EXPECT_EQ(Shown(),
            u"E = mc[P]2[P] and H[R]2[R]O.\r"
            u"Some [U]underlined[U], [S]struck[S], [S]doubled[S] and [O]hollow[O] text.\r");
}

TEST_F(PrintMarkingTest, WithoutInlineElementsMarksOnlyUnderlineAndOutline) {
  request->settings.setting0x56 = 0;
  // The comment option is on, yet the expected text has no C markers: with setting0x56 at 0 the
  // option alone does not mark a scope.
  request->settings.comments = 1;
  DocxBuilder builder = FontEffects();
  builder.Paragraph("A ", build::Commented("note", "remark"), " here.");
  Open(builder);
  vlmx::AddZWChars(PrintPrep());
  EXPECT_EQ(Shown(),
            u"E = mc2 and H2O.\r"
            u"Some [U]underlined[U], struck, doubled and [O]hollow[O] text.\r"
            u"A remark here.\r");
}

/// Gives the word `word` of a note's text the font effect `set`.
void FormatNoteWord(const word::Range& note, std::u16string_view word,
                    void (word::Font::*set)(int32_t) const) {
  const size_t at = note.Text().find(word);
  // A fatal assertion returns only from this helper, so the calling test goes on with the note
  // unformatted.
  ASSERT_NE(at, std::u16string::npos);
  // Works on a copy, so moving the ends leaves the caller's range as it was.
  const word::Range part = note.Duplicate();
  // The offset in the note's text is added to the note's start: a word of 7 characters at offset 4
  // of a note starting at 10 covers 14 to 21. The start has to move first, because the end is
  // computed from it.
  part.SetStart(note.Start() + static_cast<int32_t>(at));
  part.SetEnd(part.Start() + static_cast<int32_t>(word.size()));
  (part.Font().*set)(word::kTrue);
}

TEST_F(PrintMarkingTest, MarksRunsInsideFootnotesAndEndnotes) {
  DocxBuilder builder;
  builder.Paragraph("Body", build::Footnote("x squared y"), " and", build::Endnote("h two o"));
  Open(builder);
  // Word's collections count from 1, so Item(1) is the first note.
  FormatNoteWord(document.Footnotes().Item(1).Range(), u"squared", &word::Font::SetSuperscript);
  FormatNoteWord(document.Endnotes().Item(1).Range(), u"two", &word::Font::SetSubscript);
  vlmx::AddZWChars(PrintPrep());
  // The range is fetched again after the pass, so that it covers the note with its markers.
  const std::u16string footnote = ShowMarkers(document.Footnotes().Item(1).Range());
  EXPECT_NE(footnote.find(u" x [P]squared[P] y"), std::u16string::npos)
      << std::string(footnote.begin(), footnote.end());
  const std::u16string endnote = ShowMarkers(document.Endnotes().Item(1).Range());
  EXPECT_NE(endnote.find(u" h [R]two[R] o"), std::u16string::npos)
      << std::string(endnote.begin(), endnote.end());
  // Whatever view the work in the notes needed, the window has to end up in the main text.
  EXPECT_EQ(document.ActiveWindow().View().SeekView(), word::WdSeekView::MainDocument);
}

TEST_F(PrintMarkingTest, RecordsTheParagraphsOfComplexScriptTextOnce) {
  const std::string hebrew = "<w:rtl/><w:lang w:bidi=\"he-IL\"/>";
  const std::string arabic = "<w:rtl/><w:lang w:bidi=\"ar-SA\"/>";
  DocxBuilder builder;
  builder.Paragraph("Plain.")
      .Paragraph(build::Run("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", hebrew), " and ",
                 build::Run("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", hebrew))
      .Paragraph("Plain again.")
      .Paragraph(build::Run("\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85", arabic));
  Open(builder);
  vlmx::DocPrepContext& prep = PrintPrep();
  // The document has paragraphs 0 to 3, so a leftover 7 could not be mistaken for a new hit.
  prep.findHits = {7, 7};
  vlmx::AddZWChars(prep);
  // Paragraph 1 holds two Hebrew runs but is listed once. The extra parentheses keep the macro
  // from splitting its arguments at the comma in the braces.
  EXPECT_EQ(prep.findHits, (std::vector<int32_t>{1, 3}))
      << "Hebrew first, then Arabic; the old hits are gone";
}

TEST_F(PrintMarkingTest, CountsParagraphsFromTheCachedPositionOnward) {
  DocxBuilder builder;
  for (int i = 0; i < 6; ++i) builder.Paragraph("Paragraph " + std::to_string(i) + ".");
  Open(builder);
  vlmx::DocPrepContext& prep = PrintPrep();
  // Item(4) counts from 1, so a position inside that paragraph has index 3.
  const int32_t fourthStart = document.Paragraphs().Item(4).Range().Start();
  EXPECT_EQ(vlmx::ParagraphIndexAt(prep, fourthStart + 2, false), 3);
  // The position asked for becomes the cached one, from which the next, later query can go on
  // counting.
  EXPECT_EQ(prep.cachedParagraphPosition, fourthStart + 2);
  const int32_t sixthStart = document.Paragraphs().Item(6).Range().Start();
  EXPECT_EQ(vlmx::ParagraphIndexAt(prep, sixthStart + 1, false), 5);
  // Position 3 lies before the cached one, where counting onward would give a wrong index.
  EXPECT_EQ(vlmx::ParagraphIndexAt(prep, 3, false), 0) << "an earlier position counts from the start";
}

TEST_F(PrintMarkingTest, MarksCommentScopesOpenedAndClosedInsideAParagraph) {
  request->settings.comments = 1;
  DocxBuilder builder;
  builder.Paragraph("Say ", build::Commented("check", "these words"), " aloud.").Paragraph("Other.");
  Open(builder);
  vlmx::AddZWChars(PrintPrep());
  EXPECT_EQ(Shown(), u"Say [C]these words[C] aloud.\rOther.\r");
}

TEST_F(PrintMarkingTest, ACancelAtTheFirstCheckTypesNoRunMarkers) {
  Open(FontEffects());
  status->SetCancelled(true);
  vlmx::AddZWChars(PrintPrep());
  EXPECT_EQ(vlmx::g_nLastError, vlmx::last_error::Cancelled);
  // The document's own text has no square bracket, so a single one would betray a typed marker.
  EXPECT_EQ(Shown().find(u'['), std::u16string::npos);
}

// One call somewhere inside the preparation fails, one conversion after the other, on both
// branches; some failures reach the caller, wherever the count of calls puts them.
TEST_F(PrintMarkingTest, PreparationPutsWordStateBackAfterAWordFailure) {
  DocxBuilder builder = FontEffects();
  builder.Paragraph("A note", build::Footnote("the note"));
  Open(builder);
  // Both settings start as true, so a preparation that switches one off and then fails to restore
  // it shows up below.
  application.SetScreenUpdating(true);
  for (const int32_t tagging : {1, 0}) {
    request->settings.tagging = tagging;
    // Set anew for each branch, so that the second does not depend on how the first ended.
    document.SetTrackRevisions(true);
    int failures = 0;
    // Gives 40 turns for each branch, failing call 25, 50 and so on up to 1000. The document is
    // not opened again, so each turn works on what the earlier ones left.
    for (int64_t nth = 25; nth <= 1000; nth += 25) {
      // A new counter for each turn, living until the turn ends, so each failure belongs to one
      // preparation.
      com::InvokeCounter counter;
      counter.FailCall(nth, com::E_FAIL);
      try {
        vlmx::PrepareDocumentBeforePrint(*request);
      } catch (const com::Error&) {
        ++failures;
      }
      // Checked whether or not the failure reached the caller, since the settings have to be
      // restored on both paths.
      EXPECT_TRUE(application.ScreenUpdating()) << "tagging " << tagging << ", failing call " << nth;
      EXPECT_TRUE(document.TrackRevisions()) << "tagging " << tagging << ", failing call " << nth;
    }
    // Without this the loop could pass although no injected failure ever came through.
    EXPECT_GT(failures, 0) << "tagging " << tagging;
  }
}

TEST_F(PrintMarkingTest, WithTaggingOffMarksWithRevisionTrackingOffAndPutsItBack) {
  request->settings.tagging = 0;
  Open(FontEffects());
  document.SetTrackRevisions(true);
  vlmx::PrepareDocumentBeforePrint(*request);
  EXPECT_TRUE(document.TrackRevisions());
  EXPECT_TRUE(application.ScreenUpdating());
  EXPECT_EQ(Shown().find(u'['), std::u16string::npos) << "no run markers without tagging";
  ASSERT_TRUE(request->docPrep);
  // The context is still made with tagging off, but its element tables stay empty.
  EXPECT_TRUE(request->docPrep->elementTables.empty());
}

TEST_F(PrintMarkingTest, WithTaggingOnMakesTheElementTablesAndMarksTheRuns) {
  // The inline effects such as superscript depend on this setting, and the P marker is looked for
  // below.
  request->settings.setting0x56 = 1;
  Open(FontEffects());
  document.SetTrackRevisions(true);
  vlmx::PrepareDocumentBeforePrint(*request);
  ASSERT_TRUE(request->docPrep);
  EXPECT_FALSE(request->docPrep->elementTables.empty());
  EXPECT_NE(Shown().find(u"[P]2[P]"), std::u16string::npos);
  EXPECT_TRUE(document.TrackRevisions()) << "tagging leaves revision tracking alone";
}

}  // namespace
}  // namespace marking_test
