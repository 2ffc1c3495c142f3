// Page numbers written in a section's number format.
#pragma once

#include <cstdint>
#include <string>

#include "standins/layout/input/section_input.h"

namespace standins::layout {

/// `number` in `format`: 4, "iv", "IV", "d" or "D".
std::u16string FormatPageNumber(int32_t number, NumberFormat format);

}  // namespace standins::layout
