// A page of the conversion's printed PDF, acquired for as long as a media step needs it.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

/// Acquires page `index` (0-based) of the request's PDF and releases it when it ends; a host
/// error while releasing is swallowed and reported.
class PrintedPageHold {
 public:
  explicit PrintedPageHold(int32_t index);
  ~PrintedPageHold();
  PrintedPageHold(const PrintedPageHold&) = delete;
  PrintedPageHold& operator=(const PrintedPageHold&) = delete;

  pdf::Page Get() const { return page_; }

 private:
  pdf::Page page_;
};

/// Whether page `pageNumber` (1-based) is a page of the printed PDF.
bool IsPrintedPage(int32_t pageNumber);

}  // namespace vlmx
