/*
 * Reads a page range from a COM variant and settles which pages of the document are drawn.
 */
#include "standins/engine/convert/page_selection.h"

#include <algorithm>

#include "platform/com/safearray.h"
#include "platform/com/variant.h"

namespace standins::engine {

std::optional<PageSpan> RangeOf(const com::VARIANT& value) {
  if (value.vt != (com::VT_ARRAY | com::VT_I4) || value.parray == nullptr) return std::nullopt;
  if (com::SafeArrayGetDim(value.parray) != 1) return std::nullopt;
  int32_t lower = 0, upper = -1;
  if (!com::SUCCEEDED(com::SafeArrayGetLBound(value.parray, 1, &lower)) ||
      !com::SUCCEEDED(com::SafeArrayGetUBound(value.parray, 1, &upper)) || upper - lower + 1 != 2) {
    return std::nullopt;
  }
  PageSpan span;
  // The array may start at any index: bounds 0 to 1 and 1 to 2 both hold two elements.
  const int32_t firstIndex = lower, lastIndex = lower + 1;
  if (!com::SUCCEEDED(com::SafeArrayGetElement(value.parray, &firstIndex, &span.first)) ||
      !com::SUCCEEDED(com::SafeArrayGetElement(value.parray, &lastIndex, &span.last))) {
    return std::nullopt;
  }
  return span;
}

PageSpan SelectPages(int32_t pageCount, const std::optional<PageSpan>& range,
                     const std::optional<PageSpan>& selection) {
  PageSpan span{0, pageCount - 1};
  if (range) {
    span = *range;
  } else if (selection) {
    span = *selection;
  }
  // Of 10 pages, a range of 3 to 20 becomes 3 to 9. An empty document gives 0 to -1, which counts
  // as no pages.
  span.first = std::clamp(span.first, 0, std::max(pageCount - 1, 0));
  span.last = std::clamp(span.last, -1, pageCount - 1);
  // A negative end in a given span means through the last page: 4 to -1 of 10 pages gives 4 to 9.
  if (span.last < 0 && (range || selection)) span.last = pageCount - 1;
  return span;
}

}  // namespace standins::engine
