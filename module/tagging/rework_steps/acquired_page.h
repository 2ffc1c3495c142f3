// A page of a document held for the length of a scope.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

/// Acquires a page (DocModel 84) and releases it (DocModel 138) when the scope ends. Opens no
/// frame: a failed acquire passes to the caller's, and nothing is released.
class AcquiredPage {
 public:
  AcquiredPage(pdf::Document document, int32_t pageIndex);
  ~AcquiredPage();
  AcquiredPage(const AcquiredPage&) = delete;
  AcquiredPage& operator=(const AcquiredPage&) = delete;

  pdf::Page Get() const { return page_; }

 private:
  pdf::Page page_;
};

}  // namespace vlmx
