#include "module/tagging/rework_steps/acquired_page.h"

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "platform/pdf/doc_model.h"

namespace vlmx {

AcquiredPage::AcquiredPage(pdf::Document document, int32_t pageIndex)
    : page_(CallHost(pdf::DocModel::AcquirePage, document, pageIndex)) {}

AcquiredPage::~AcquiredPage() {
  if (page_.IsNone()) return;
  TryHostStep("AcquiredPage release", [&] { CallHost(pdf::DocModel::ReleasePage, page_); });
}

}  // namespace vlmx
