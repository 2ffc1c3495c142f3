// One styled stretch of a paragraph's text, cut out of the page content as a span.
#pragma once

#include <cstdint>
#include <vector>

#include "module/styling/text_style.h"

namespace vlmx {

/// A stretch [start, end) of an element's text, in characters as the page content counts them,
/// with the styling it carries. Of `info` only the highlight index has meaning here.
struct TextRunRecord {
  int32_t start = 0;
  int32_t end = 0;
  TextStyleFlags flags = 0;
  TextStyleInfo info;
};

/// The run records of the element being styled.
using TextRunRecords = std::vector<TextRunRecord>;

}  // namespace vlmx
