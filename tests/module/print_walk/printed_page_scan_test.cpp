// The scan of the printed pages: the link step on each open page, a page that does not open
// skipped, a cancel that still links the inline shapes, and the fifth failing page ending the
// scan as a failure.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "module/include/hft_table.h"
#include "module/include/last_error.h"
#include "module/marking/doc_prep_context.h"
#include "module/tagging/print/page_tag_record.h"
#include "module/tagging/print/printed_page_scan.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/positions.h"
#include "tests/module/print_walk/print_walk_fixture.h"

namespace print_walk_test {
namespace {

// Both steps write to one log, so a single expected string checks which pages were visited, in
// what order, and whether the inline shapes came last. Page indexes start at 0, so -1 in failFrom
// or cancelAt means that no page fails or cancels.
class PrintedPageScanTest : public PrintWalkTest {
 protected:
  /// An output of `pages` pages; the scan is told of `scanned` pages.
  void MakeOutput(int32_t pages, int32_t scanned) {
    // MakePdf already brings one page, which is why the loop below starts at 1: three pages take
    // two more.
    request->pdfDocument = MakePdf("BT /F1 12 Tf 72 700 Td (Page) Tj ET");
    request->pdfObjDocument = vlmx::CallHost(pdf::DocModel::ObjDocumentOf, request->pdfDocument);
    const pdf::FixedRect letter{0, 792 * pdf::kFixedOne, 612 * pdf::kFixedOne, 0};
    for (int32_t p = 1; p < pages; ++p)
      vlmx::CallHost(pdf::DocModel::ReleasePage,
                     vlmx::CallHost(pdf::DocModel::NewPage, request->pdfDocument, pdf::kAfterLast, &letter));
    // The count may be larger than the real number of pages; the scan then asks for pages that the
    // document does not have.
    request->docPrep->SetPageCount(scanned);
  }
  void Scan() {
    vlmx::PrintedPageScanSteps steps;
    steps.tagPageLinks = [this](vlmx::PageTagRecord& page) {
      // Logged before the step can throw or cancel, so a failing or cancelling page is in the log
      // as well. A page handed over without an open handle would show as "-closed".
      log += "links" + std::to_string(page.m_pageIndex) + (page.m_page.IsNone() ? "-closed " : " ");
      if (page.m_pageIndex == failFrom || (failFrom >= 0 && page.m_pageIndex > failFrom))
        throw std::runtime_error("the link step failed");
      if (page.m_pageIndex == cancelAt) status->SetCancelled(true);
    };
    steps.linkInlineShapes = [this](vlmx::DocPrepContext&) { log += "shapes"; };
    vlmx::ScanPrintedPages(*request->docPrep, true, steps);
  }

  std::string log;
  int32_t failFrom = -1;
  int32_t cancelAt = -1;
};

TEST_F(PrintedPageScanTest, EveryPageIsOpenForItsLinkStep) {
  MakeOutput(3, 3);
  Scan();
  EXPECT_EQ(log, "links0 links1 links2 shapes");
  EXPECT_EQ(request->docPrep->currentPage, nullptr);
  EXPECT_EQ(vlmx::g_nLastError, vlmx::last_error::Success);
}

TEST_F(PrintedPageScanTest, APageThatDoesNotOpenIsSkipped) {
  // Pages 0 and 1 exist, 2 and 3 do not. The link step is not called for the missing two, and they
  // do not turn the result into a failure.
  MakeOutput(2, 4);
  Scan();
  EXPECT_EQ(log, "links0 links1 shapes");
  EXPECT_EQ(request->docPrep->currentPage, nullptr) << "the record of the last page is let go";
  EXPECT_EQ(vlmx::g_nLastError, vlmx::last_error::Success);
}

TEST_F(PrintedPageScanTest, ACancelStopsThePagesAndStillLinksTheInlineShapes) {
  MakeOutput(5, 5);
  // The cancel is set from inside the step of page 1, so that page is still logged and pages 2 to
  // 4 are not.
  cancelAt = 1;
  Scan();
  EXPECT_EQ(log, "links0 links1 shapes");
  EXPECT_EQ(vlmx::g_nLastError, vlmx::last_error::Cancelled);
}

TEST_F(PrintedPageScanTest, TheFifthFailingPageEndsTheScanAsAFailure) {
  MakeOutput(7, 7);
  // Pages 1 to 5 fail, which makes five, and page 6 is never reached. The expected log ends in a
  // space because no "shapes" follows the last page.
  failFrom = 1;
  Scan();
  EXPECT_EQ(log, "links0 links1 links2 links3 links4 links5 ") << "no inline-shape links";
  EXPECT_EQ(request->docPrep->currentPage, nullptr);
  EXPECT_EQ(vlmx::g_nLastError, vlmx::last_error::Failure);
}

TEST_F(PrintedPageScanTest, FourFailingPagesAreSkipped) {
  MakeOutput(5, 5);
  // Pages 1 to 4 fail, one short of the limit, so the scan runs to its end and reports success.
  failFrom = 1;
  Scan();
  EXPECT_EQ(log, "links0 links1 links2 links3 links4 shapes");
  EXPECT_EQ(vlmx::g_nLastError, vlmx::last_error::Success);
}

}  // namespace
}  // namespace print_walk_test
