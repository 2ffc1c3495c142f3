/*
 * Walks the printed pages with the context's current page as owner of the open record. A page that
 * opens goes to the link step, then leaves the context and is closed; one that does not open stays
 * there until the next page, or the end of the scan, lets go of it. Errors that escape the
 * handling of a page are counted across the scan.
 */
#include "module/tagging/print/printed_page_scan.h"

#include <memory>

#include "module/include/errors/swallow.h"
#include "module/include/host_frame.h"
#include "module/include/last_error.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/marking_progress.h"
#include "module/tagging/print/page_tag_record.h"
#include "module/tagging/print/print_page_tagger.h"
#include "module/tagging/print/print_request.h"

namespace vlmx {

namespace {

/// Lets go of a record left in the context by a page whose opening failed.
void DiscardLeftoverPage(DocPrepContext& context) {
  if (context.currentPage == nullptr) return;
  // Ownership moves here and the context is cleared before the close, so an error from ClosePage
  // neither leaks the record nor leaves the context pointing at it.
  const std::unique_ptr<PageTagRecord> leftover(context.currentPage);
  context.currentPage = nullptr;
  leftover->ClosePage();
}

enum class PageOutcome { Done, Skipped, Cancelled };

PageOutcome ScanPage(DocPrepContext& context, int32_t page, const PrintedPageScanSteps& steps) {
  DiscardLeftoverPage(context);
  context.currentPage = new PageTagRecord();
  context.currentPage->SetPageIndex(page);
  // A page that does not open stays in the context until the next page discards it.
  if (!TryHostStep("ScanPrintedPages", [&] { context.currentPage->OpenPage(); })) return PageOutcome::Skipped;
  // The result is ignored: a page whose link step fails is still closed and reported as progress.
  if (steps.tagPageLinks) TryHostStep("TagPageLinks", [&] { steps.tagPageLinks(*context.currentPage); });
  const std::unique_ptr<PageTagRecord> record(context.currentPage);
  context.currentPage = nullptr;
  record->ClosePage();
  return marking::ReportPercent(PrintRequest(), 0.0f) ? PageOutcome::Cancelled : PageOutcome::Done;
}

}  // namespace

void ScanPrintedPages(DocPrepContext& context, bool linkInlineShapes, const PrintedPageScanSteps& steps) {
  ResetPrintedPageMarkers();
  int32_t failures = 0;
  for (int32_t page = 0; page < context.pageCount; ++page) {
    try {
      if (ScanPage(context, page, steps) == PageOutcome::Cancelled) break;
    } catch (...) {
      SwallowCurrent(ErrorKinds::Any, "ScanPrintedPages");
      // Failures add up over the scan and need not be consecutive; pages that ScanPage reports as
      // skipped do not count.
      if (++failures == kPrintedPageScanFailureLimit) {
        Swallow(ErrorKinds::Any, "ScanPrintedPages", [&] { DiscardLeftoverPage(context); });
        g_nLastError = last_error::Failure;
        return;
      }
    }
  }
  Swallow(ErrorKinds::Any, "ScanPrintedPages", [&] { DiscardLeftoverPage(context); });
  if (linkInlineShapes && steps.linkInlineShapes) steps.linkInlineShapes(context);
}

}  // namespace vlmx
