// The scan of the printed pages after the print: each page opened once, so that the link step
// can read its marker runs, with progress, cancel and a limit on failing pages.
#pragma once

#include <cstdint>
#include <functional>

namespace vlmx {

class DocPrepContext;
struct PageTagRecord;

/// The steps the scan runs; the link step per open page, the inline-shape links at the end.
struct PrintedPageScanSteps {
  std::function<void(PageTagRecord&)> tagPageLinks;
  std::function<void(DocPrepContext&)> linkInlineShapes;
};

/// How many failures escaping the page handling end the scan.
inline constexpr int32_t kPrintedPageScanFailureLimit = 5;

/// Opens every printed page in turn and runs the link step on it. A page that fails to open is
/// skipped without progress; a cancel stops the pages (g_nLastError -2) and still links the
/// inline shapes; the fifth failing page ends the scan with g_nLastError -1 and no inline-shape
/// links. Errors of the inline-shape step reach the caller.
void ScanPrintedPages(DocPrepContext& context, bool linkInlineShapes, const PrintedPageScanSteps& steps);

}  // namespace vlmx
