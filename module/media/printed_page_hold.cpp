/*
 * Ties a page of the request's PDF to the lifetime of an object, and checks page numbers against
 * the page count.
 */
#include "module/media/printed_page_hold.h"

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/marking/doc_prep_context.h"
#include "platform/pdf/doc_model.h"

namespace vlmx {

// The global request must be set before a hold is made, since its document is read here.
PrintedPageHold::PrintedPageHold(int32_t index)
    : page_(CallHost(pdf::DocModel::AcquirePage, g_pConversionContext->pdfDocument, index)) {}

PrintedPageHold::~PrintedPageHold() {
  TryHostStep("PrintedPageHold", [&] { CallHost(pdf::DocModel::ReleasePage, page_); });
}

bool IsPrintedPage(int32_t pageNumber) {
  const CConversionContext* request = g_pConversionContext;
  // With a pageCount of 3, page 3 passes as index 2 and page 4 fails.
  return request != nullptr && request->docPrep && pageNumber >= 1 &&
         pageNumber - 1 < request->docPrep->pageCount;
}

}  // namespace vlmx
