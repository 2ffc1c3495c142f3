/*
 * Writes one page's edited content back to the document and then announces the change, holding the
 * page only for that time. AcquiredPage releases it when the function is left, also when a host
 * error passes through to the caller.
 */
#include "module/styling/page_write_back.h"

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "platform/pdf/doc_model.h"

namespace vlmx {

namespace {

/// Releases an acquired page when it goes out of scope.
class AcquiredPage {
 public:
  AcquiredPage(pdf::Document document, int32_t number)
      : page_(CallHost(pdf::DocModel::AcquirePage, document, number)) {}
  ~AcquiredPage() {
    if (page_.IsNone()) return;
    // An error in the release is swallowed, because one leaving a destructor during unwinding
    // would end the process.
    Swallow(ErrorKinds::Any, "WritePageContentBack release",
            [&] { CallHost(pdf::DocModel::ReleasePage, page_); });
  }
  AcquiredPage(const AcquiredPage&) = delete;
  AcquiredPage& operator=(const AcquiredPage&) = delete;
  pdf::Page Get() const { return page_; }

 private:
  pdf::Page page_;
};

}  // namespace

void WritePageContentBack(pdf::Document document, int32_t pageNumber) {
  const AcquiredPage page(document, pageNumber);
  if (page.Get().IsNone()) return;
  CallHost(pdf::PageEditContent::WriteBack, page.Get(), kStylingContentClient, 0);
  CallHost(pdf::DocModel::NotifyContentsChanged, page.Get());
}

}  // namespace vlmx
