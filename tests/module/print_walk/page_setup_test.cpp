// The page record's set-up on two real prints: the Word section of each page, a landscape
// section printed unturned taken as a quarter turn, and the raster.
#include <gtest/gtest.h>

#include <memory>

#include "module/include/hft_table.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/print/page_tag_record.h"
#include "module/tagging/print/print_page_tagger.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "tests/module/print_walk/print_walk_fixture.h"

namespace print_walk_test {
namespace {

// In twips, 1440 to the inch: 11 inches wide and 8.5 high.
constexpr char kLandscape[] = "<w:pgSz w:w=\"15840\" w:h=\"12240\" w:orient=\"landscape\"/>";

// Keeps one tagger for all pages of a test, because the current section carries over from page to
// page. Tests print, build the sections and reset the running markers before setting up the first
// page.
class PageSetupTest : public PrintWalkTest {
 protected:
  /// Sets up page `index` as the structure pass does, in a record the test keeps.
  vlmx::PageTagRecord& SetUpPage(int32_t index) {
    // Records are held by pointer, so the references handed out stay valid when the vector grows.
    records.push_back(std::make_unique<vlmx::PageTagRecord>());
    vlmx::PageTagRecord& record = *records.back();
    record.SetPageIndex(index);
    tagger->SetUpStructurePage(record);
    return record;
  }
  void TearDown() override {
    // Pages are released through the tagger while their records still exist and before the base
    // class tears down.
    for (const auto& record : records) tagger->ReleaseStructurePage(*record);
    records.clear();
    PrintWalkTest::TearDown();
  }

  std::unique_ptr<vlmx::PrintedPageTagger> tagger = vlmx::MakePrintedPageTagger();
  std::vector<std::unique_ptr<vlmx::PageTagRecord>> records;
};

TEST_F(PageSetupTest, ALandscapeSectionPrintedTurnedOnAPortraitSheetKeepsItsQuarterTurn) {
  DocxBuilder builder;
  // A Word section's properties stand at its end, so the landscape break governs the paragraph
  // before it and the last paragraph keeps the document's own portrait setup.
  builder.Paragraph("On a landscape page.").SectionBreak(kLandscape).Paragraph("On a portrait page.");
  PrintTwice(builder);
  BuildSections();
  tagger->ResetRunningMarkers();
  const vlmx::PageTagRecord& landscape = SetUpPage(0);
  EXPECT_EQ(landscape.m_orientation, 1);
  EXPECT_EQ(landscape.m_rotation, 90) << "the printer hands the page over with /Rotate 90";
  // 8.5 inches at 72 points each.
  EXPECT_EQ(landscape.m_pageWidth, 612) << "the portrait sheet";
  EXPECT_EQ(landscape.m_topMargin, 72 * pdf::kFixedOne);
  EXPECT_EQ(landscape.m_rasterWidth, 72 * 9) << "the sheet's 8.5 inches and a half";
  EXPECT_EQ(landscape.m_rasterHeight, 72 * 12);
  const vlmx::PageTagRecord& portrait = SetUpPage(1);
  EXPECT_EQ(portrait.m_orientation, 0);
  EXPECT_EQ(portrait.m_rotation, 0);
  // Sections and end pages count from one while page indexes count from zero, so index 1 is page
  // 2, where section 2 ends.
  EXPECT_EQ(vlmx::g_SectionIndex, 2);
  EXPECT_EQ(vlmx::g_SectionEndPage, 2);
}

TEST_F(PageSetupTest, APageWithinTheCurrentSectionLooksUpNoNewSection) {
  DocxBuilder builder;
  // Enough lines to run past one page, which the first assertion below confirms.
  for (int i = 0; i < 70; ++i) builder.Paragraph("Line " + std::to_string(i) + " of a long first section.");
  builder.SectionBreak().Paragraph("The second section.").SectionBreak(kLandscape);
  PrintTwice(builder);
  BuildSections();
  tagger->ResetRunningMarkers();
  EXPECT_EQ(SetUpPage(0).m_orientation, 0);
  // Copied now, because the global moves on with the next section. Being counted from one, it is
  // also the index of the following page: with an end page of 2, index 1 is the section's last
  // page and index 2 starts the next section.
  const int32_t lastPageOfFirst = vlmx::g_SectionEndPage;
  ASSERT_GE(lastPageOfFirst, 2);
  ASSERT_GT(request->docPrep->pageCount, lastPageOfFirst);
  EXPECT_EQ(SetUpPage(lastPageOfFirst - 1).m_rotation, 0) << "its last page is still the first section's";
  EXPECT_EQ(vlmx::g_SectionIndex, 1);
  EXPECT_EQ(vlmx::g_SectionEndPage, lastPageOfFirst);
  const vlmx::PageTagRecord& next = SetUpPage(lastPageOfFirst);
  EXPECT_EQ(vlmx::g_SectionIndex, 2);
  EXPECT_EQ(next.m_orientation, 1);
  EXPECT_EQ(next.m_rotation, 90);
}

TEST_F(PageSetupTest, APageWithASectionOfTextColumnsIsMultiColumn) {
  DocxBuilder builder;
  builder.Paragraph("One column.")
      .SectionBreak()
      .Paragraph("Two columns.")
      .SectionBreak("<w:cols w:num=\"2\"/>");
  PrintTwice(builder);
  BuildSections();
  request->docPrep->hasColumns = true;
  tagger->ResetRunningMarkers();
  EXPECT_FALSE(SetUpPage(0).m_multiColumn);
  EXPECT_TRUE(SetUpPage(1).m_multiColumn);
  // The same page is set up again in a fresh record, so the result cannot be left over from the
  // call before.
  request->docPrep->hasColumns = false;
  EXPECT_FALSE(SetUpPage(1).m_multiColumn) << "the scan runs only when some section has columns";
}

}  // namespace
}  // namespace print_walk_test
