// The print route's note references: the runs around each reference mark and the note links
// with their kinds, pages and paragraphs.
#include <gtest/gtest.h>

#include "module/marking/note_reference_runs.h"
#include "module/marking/zero_width_pass.h"
#include "module/structmodel/hyperlink.h"
#include "print_marking_fixture.h"

namespace marking_test {
namespace {

namespace build = standins::document::build;

// Brackets the reference marks of footnotes and endnotes and checks the link records made for
// them. Marking fills noteLinks first and gives the records their paragraph numbers afterwards, an
// order which the cancel test makes visible. The tests share this document, where footnotes in
// paragraphs 0 and 2 surround an endnote in paragraph 1. Each call of PrintPrep makes a new
// context, so its records start empty.
DocxBuilder ThreeNotes() {
  DocxBuilder builder;
  builder.Paragraph("First", build::Footnote("one"), " paragraph.")
      .Paragraph("Second paragraph", build::Endnote("closing"), ".")
      .Paragraph("Third", build::Footnote("two"), " paragraph.");
  return builder;
}

TEST_F(PrintMarkingTest, BracketsEachReferenceMarkAndNumbersItsParagraph) {
  Open(ThreeNotes());
  vlmx::DocPrepContext& prep = PrintPrep();
  vlmx::MarkFootnoteEndnoteRefRuns(prep);
  EXPECT_EQ(vlmx::g_nLastError, vlmx::last_error::Success);
  // The character \x02 is Word's reference mark; footnotes get F on both sides of it and endnotes
  // get D.
  EXPECT_EQ(Shown(),
            u"First[F]\x02[F] paragraph.\r"
            u"Second paragraph[D]\x02[D].\r"
            u"Third[F]\x02[F] paragraph.\r");
  struct Expected {
    int32_t kind;
    int32_t paragraph;
  };
  // Records come by kind and not by place: both footnotes first, then the endnote, hence
  // paragraphs 0, 2, 1.
  const Expected expected[] = {{vlmx::link_kind::FootnoteReference, 0},
                               {vlmx::link_kind::FootnoteReference, 2},
                               {vlmx::link_kind::EndnoteReference, 1}};
  ASSERT_EQ(prep.noteLinks.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(prep.noteLinks[i]->m_linkKind, expected[i].kind) << i;
    EXPECT_EQ(prep.noteLinks[i]->m_paragraphNumber, expected[i].paragraph) << i;
    EXPECT_EQ(prep.noteLinks[i]->m_destinationPage, 0) << i;
  }
}

TEST_F(PrintMarkingTest, TheZeroWidthPassMarksNotesOnlyWithTheNoteLinkOption) {
  Open(ThreeNotes());
  // The document stays open for both turns, so 0 has to come first; markers typed with the option
  // on would still be there in a later turn without it.
  for (const int32_t noteLinks : {0, 1}) {
    request->settings.footnoteLinks = noteLinks;
    vlmx::DocPrepContext& prep = PrintPrep();
    vlmx::AddZWChars(prep);
    EXPECT_EQ(prep.noteLinks.size(), noteLinks != 0 ? 3u : 0u);
    const std::u16string shown = Shown();
    // The document's own text has no capital D, so one can come only from an endnote marker.
    EXPECT_EQ(shown.find(u'D') != std::u16string::npos, noteLinks != 0) << "the endnote's marker";
  }
}

TEST_F(PrintMarkingTest, ACancelStopsBeforeTheParagraphsAreNumbered) {
  Open(ThreeNotes());
  vlmx::DocPrepContext& prep = PrintPrep();
  status->SetCancelled(true);
  vlmx::MarkFootnoteEndnoteRefRuns(prep);
  EXPECT_EQ(vlmx::g_nLastError, vlmx::last_error::Cancelled);
  ASSERT_EQ(prep.noteLinks.size(), 1u);
  // The first record was made before the cancel took effect, and -1 shows that no paragraph number
  // was assigned to it.
  EXPECT_EQ(prep.noteLinks[0]->m_paragraphNumber, -1);
  // The fourteen characters are First, a marker of three, the mark, a second marker of three, a
  // space and p.
  EXPECT_EQ(Shown().substr(0, 14), u"First[F]\x02[F] p");
}

}  // namespace
}  // namespace marking_test
