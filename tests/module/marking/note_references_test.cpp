// Note links and their "%dF" markers: numbered along the list, footnotes first, each before its
// reference mark, with the note's page and kind.
#include <gtest/gtest.h>

#include "marking_fixture.h"
#include "module/marking/note_references.h"
#include "module/structmodel/hyperlink.h"

namespace marking_test {
namespace {

namespace build = standins::document::build;

// The five notes get the numbers 0 to 4 when no page range or cancel cuts the pass short. The
// third paragraph of notes is an endnote alone, while the second mixes both kinds.
DocxBuilder ThreeFootnotesAndTwoEndnotes() {
  DocxBuilder builder;
  builder.Paragraph("One", build::Footnote("first footnote"), " two", build::Footnote("second footnote"))
      .Paragraph("Three", build::Footnote("third footnote"), " and an end", build::Endnote("first endnote"))
      .Paragraph("Last", build::Endnote("second endnote"), ".");
  return builder;
}

class NoteReferencesTest : public MarkingTest {};

TEST_F(NoteReferencesTest, NumbersFootnotesThenEndnotesAndTypesEachNumberBeforeItsMark) {
  Open(ThreeFootnotesAndTwoEndnotes());
  vlmx::DocPrepContext& prep = Prep();
  vlmx::MarkFootnoteEndnoteRefs(prep);
  // A wrong size has to stop the test here, because the loop below indexes noteLinks up to 4.
  ASSERT_EQ(prep.noteLinks.size(), 5u);
  std::vector<int32_t> kinds;
  for (const auto& link : prep.noteLinks) kinds.push_back(link->m_linkKind);
  // Kind 2 marks a footnote record and kind 3 an endnote record, in the order the pass made them.
  EXPECT_EQ(kinds, (std::vector<int32_t>{2, 2, 2, 3, 3}));
  // Each marker stands right before the reference mark that its record names.
  const word::Footnotes footnotes = document.Footnotes();
  const word::Endnotes endnotes = document.Endnotes();
  std::vector<word::Range> references;
  // Word's collections count from 1 while the records count from 0, so record 0 belongs to
  // footnote 1 and record 3 to endnote 1.
  for (int32_t i = 1; i <= 3; ++i) references.push_back(footnotes.Item(i).Reference());
  for (int32_t i = 1; i <= 2; ++i) references.push_back(endnotes.Item(i).Reference());
  for (size_t n = 0; n < references.size(); ++n) {
    const int32_t start = references[n].Start();
    // A marker is two characters here, one digit and "F", so the range takes the two characters
    // before the reference mark. For record 3 it reads "[3F]"; ShowMarkers closes the bracket
    // itself when a range ends inside a marker run.
    const std::u16string marker = ShowMarkers(document.Range(start - 2, start));
    std::u16string expected = u"[";
    expected.push_back(static_cast<char16_t>(u'0' + n));
    expected.append(u"F]");
    EXPECT_EQ(marker, expected) << "note " << n;
    EXPECT_EQ(prep.noteLinks[n]->m_secondText, references[n].Text());
    EXPECT_GE(prep.noteLinks[n]->m_destinationPage, 0);
    EXPECT_EQ(prep.noteLinks[n]->m_paragraphNumber, -1) << "the print route's acquisition finds no element";
  }
}

// Numbers are given out only to notes that are kept. The footnote on page one is skipped, so the
// second footnote gets 0 and the third gets 1.
TEST_F(NoteReferencesTest, LeavesOutNotesOutsideThePageRangeWithoutAGapInTheNumbers) {
  DocxBuilder builder;
  builder.Paragraph("On page one", build::Footnote("first"))
      .Paragraph(build::PageBreak(), "On page two", build::Footnote("second"), " and",
                 build::Footnote("third"));
  Open(builder);
  request->settings.firstPage = 2;
  request->settings.lastPage = 2;
  vlmx::DocPrepContext& prep = Prep();
  vlmx::MarkFootnoteEndnoteRefs(prep);
  ASSERT_EQ(prep.noteLinks.size(), 2u);
  // The record counts pages from 0 while the page range in the settings counts from 1, so page 2
  // is stored as 1.
  EXPECT_EQ(prep.noteLinks[0]->m_destinationPage, 1);
  const std::u16string shown = Shown();
  EXPECT_EQ(shown.find(u"one[0F]"), std::u16string::npos);
  EXPECT_NE(shown.find(u"two[0F]"), std::u16string::npos);
  EXPECT_NE(shown.find(u"and[1F]"), std::u16string::npos);
}

TEST_F(NoteReferencesTest, ACancelAfterTheFirstNoteKeepsOneRecordAndOneMarker) {
  Open(ThreeFootnotesAndTwoEndnotes());
  // The cancel is already set when the pass starts, yet one note is still finished. The record and
  // its marker are both kept, so the two stay in step.
  status->SetCancelled(true);
  vlmx::DocPrepContext& prep = Prep();
  vlmx::MarkFootnoteEndnoteRefs(prep);
  EXPECT_EQ(vlmx::g_nLastError, vlmx::last_error::Cancelled);
  EXPECT_EQ(prep.noteLinks.size(), 1u);
  const std::u16string shown = Shown();
  // ShowMarkers opens one bracket for each marker run and the document's own text has none, so
  // counting brackets counts markers.
  EXPECT_EQ(std::count(shown.begin(), shown.end(), u'['), 1);
}

TEST_F(NoteReferencesTest, WithoutNotesEmptiesTheListAndTypesNothing) {
  DocxBuilder builder;
  builder.Paragraph("No notes here.");
  Open(builder);
  vlmx::DocPrepContext& prep = Prep();
  // A leftover record shows that the pass empties the list even when the document has no notes to
  // put in it.
  prep.noteLinks.push_back(std::make_unique<vlmx::CFootnoteEndnoteLink>(false));
  vlmx::MarkFootnoteEndnoteRefs(prep);
  EXPECT_TRUE(prep.noteLinks.empty());
  EXPECT_EQ(Shown(), u"No notes here.\r");
}

}  // namespace
}  // namespace marking_test
