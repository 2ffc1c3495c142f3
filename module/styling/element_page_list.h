// The elements with the page they start on, kept for the structure post-passes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/pdf/handles.h"

namespace vlmx {

/// One element and the host number of its first page.
struct ElementPageRecord {
  pdf::Element element;
  int32_t pageNumber = 0;
};

/// The process-wide list of the conversion in progress.
std::vector<ElementPageRecord>& ElementPageList();

}  // namespace vlmx
