/*
 * Copies a COM array of integers into a vector, giving nothing at all if a bound or an element
 * cannot be read.
 */
#include "module/structmodel/page_range_values.h"

#include "platform/com/safearray.h"

namespace vlmx {

std::optional<std::vector<int32_t>> PageRangeValues(const com::VARIANT& range) {
  if (range.vt != (com::VT_ARRAY | com::VT_I4) || range.parray == nullptr) return std::nullopt;
  int32_t lower = 0;
  int32_t upper = -1;
  if (com::FAILED(com::SafeArrayGetLBound(range.parray, 1, &lower)) ||
      com::FAILED(com::SafeArrayGetUBound(range.parray, 1, &upper)))
    return std::nullopt;
  std::vector<int32_t> values;
  // Both bounds are inclusive and the lower one need not be 0: bounds 1 to 4 give four values, and
  // an upper bound below the lower gives an empty vector.
  for (int32_t index = lower; index <= upper; ++index) {
    int32_t value = 0;
    if (com::FAILED(com::SafeArrayGetElement(range.parray, &index, &value))) return std::nullopt;
    values.push_back(value);
  }
  return values;
}

}  // namespace vlmx
