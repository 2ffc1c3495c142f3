// The field-code pass: link records of cross-references and TOC entries with their pages and
// paragraphs, the "X" markers, equation markers and the plain-REF note.
#include <gtest/gtest.h>

#include "module/marking/field_code_pass.h"
#include "module/structmodel/hyperlink.h"
#include "print_marking_fixture.h"

namespace marking_test {
namespace {

namespace build = standins::document::build;

// These tests run MarkFieldCodes over a document and check the link lists, the settings and the
// markers it leaves in the text. The shared document has a REF and a PAGEREF to a real bookmark, a
// REF to a missing one and a TOC-style link. Cross-references go to prep.xrefLinks and TOC entries
// to prep.tocLinks, and both depend on bookmarkOptionA. The lists may hold null entries, so code
// that reads them must check each one.
DocxBuilder CrossReferences() {
  DocxBuilder builder;
  builder.Paragraph("Target: ", build::Bookmarked("_Ref1", "the goal"), ".")
      .Paragraph("See ", build::Field(" REF _Ref1 \\h ", "the goal"), " and ",
                 build::Field(" REF missing \\h ", "gone"), ".")
      .Paragraph("Page ", build::Field(" PAGEREF _Ref1 \\h ", "1"), ".")
      .Paragraph(build::Field(" HYPERLINK \\l \"_Toc5\" ", "Entry"))
      .Paragraph(build::Bookmarked("_Toc5", "Chapter"));
  return builder;
}

TEST_F(PrintMarkingTest, RecordsCrossReferencesAndTocEntriesWithTheirParagraphs) {
  request->settings.bookmarkOptionA = 1;
  Open(CrossReferences());
  vlmx::DocPrepContext& prep = PrintPrep();
  vlmx::MarkFieldCodes(prep);
  EXPECT_EQ(vlmx::g_nLastError, vlmx::last_error::Success);
  ASSERT_EQ(prep.xrefLinks.size(), 2u) << "the REF to a missing bookmark has no record";
  // Paragraph numbers count from zero and name the paragraph that holds the field, not the one
  // with the bookmark: the REF is in the second paragraph and the PAGEREF in the third.
  const int32_t paragraphs[] = {1, 2};
  for (size_t i = 0; i < 2; ++i) {
    ASSERT_NE(prep.xrefLinks[i], nullptr);
    EXPECT_EQ(prep.xrefLinks[i]->m_linkKind, vlmx::link_kind::CrossReference);
    // The document is short enough for one page, and pages count from zero.
    EXPECT_EQ(prep.xrefLinks[i]->m_destinationPage, 0);
    EXPECT_EQ(prep.xrefLinks[i]->m_paragraphNumber, paragraphs[i]);
  }
  ASSERT_EQ(prep.tocLinks.size(), 1u);
  EXPECT_EQ(prep.tocLinks[0]->m_linkKind, vlmx::link_kind::FieldLink);
  EXPECT_EQ(prep.tocLinks[0]->m_paragraphNumber, 3);
  // The flag is set by the REF fields in the text; the next test shows that it stays 0 for the
  // same document when the option is off.
  EXPECT_EQ(request->settings.hasPlainRefField, 1);
  const std::u16string shown = WithoutFieldMarks(Shown());
  // The characters of a field show its code before its result.
  EXPECT_NE(shown.find(u"See [X] REF _Ref1 \\h the goal[X] and  REF missing \\h gone."),
            std::u16string::npos);
  // A recorded field gets [X] on both sides. The REF to the missing bookmark, checked above, has
  // no marker, in line with its missing record.
  EXPECT_NE(shown.find(u"Page [X] PAGEREF _Ref1 \\h 1[X]."), std::u16string::npos);
  EXPECT_EQ(shown.find(u"[X]Entry"), std::u16string::npos) << "TOC entries get no marker";
}

TEST_F(PrintMarkingTest, WithoutCrossReferenceLinksMakesNoRecordAndNotesNoPlainRef) {
  request->settings.bookmarkOptionA = 0;
  Open(CrossReferences());
  vlmx::DocPrepContext& prep = PrintPrep();
  vlmx::MarkFieldCodes(prep);
  EXPECT_TRUE(prep.xrefLinks.empty());
  EXPECT_TRUE(prep.tocLinks.empty());
  EXPECT_EQ(request->settings.hasPlainRefField, 0);
  EXPECT_EQ(Shown().find(u"[X]"), std::u16string::npos);
}

TEST_F(PrintMarkingTest, AFieldOutsideThePageRangeLeavesAnEmptyEntry) {
  request->settings.bookmarkOptionA = 1;
  // All the text lies on page 1, so a range of 2 to 3 leaves out each of its fields.
  request->settings.firstPage = 2;
  request->settings.lastPage = 3;
  Open(CrossReferences());
  vlmx::DocPrepContext& prep = PrintPrep();
  vlmx::MarkFieldCodes(prep);
  // The lists are as long as they are with all pages in range. A skipped field keeps its place as
  // a null entry, so the positions of later fields do not shift.
  ASSERT_EQ(prep.xrefLinks.size(), 2u);
  EXPECT_EQ(prep.xrefLinks[0], nullptr);
  EXPECT_EQ(prep.tocLinks.size(), 1u);
  EXPECT_EQ(prep.tocLinks[0], nullptr);
  EXPECT_EQ(Shown().find(u"[X]"), std::u16string::npos);
}

TEST_F(PrintMarkingTest, MarksEquationFieldsInTheFirstSweep) {
  DocxBuilder builder;
  builder.Paragraph("Value ", build::Field(" EQ \\s\\up8(2)\\s\\do8(1) ", "21"), " here.")
      .Paragraph("Lowered ", build::Field(" EQ \\s\\do4(1) ", "1"), " only.");
  Open(builder);
  vlmx::DocPrepContext& prep = PrintPrep();
  vlmx::MarkFieldCodes(prep);
  EXPECT_TRUE(prep.hasEquationFields);
  const std::u16string shown = WithoutFieldMarks(Shown());
  // The equation has a raised and a lowered part. [A] goes before its code, [AE] between the two
  // parts and [E] after the result, so the markers cut the field at the point where raised turns
  // to lowered.
  EXPECT_NE(shown.find(u"Value [A] EQ \\s\\up8(2)[AE]\\s\\do8(1) 21[E] here."), std::u16string::npos)
      << std::string(shown.begin(), shown.end());
  // An equation with only a lowered part gets no marker at all.
  EXPECT_NE(shown.find(u"Lowered  EQ \\s\\do4(1) 1 only."), std::u16string::npos)
      << std::string(shown.begin(), shown.end());
}

}  // namespace
}  // namespace marking_test
