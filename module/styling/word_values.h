// Word's special values as the styling reads them.
#pragma once

#include <cstdint>

namespace vlmx {

/// What Word reports for a value that is undefined or differs inside a range.
inline constexpr int32_t kWordMixed = 9999999;
/// Word's true.
inline constexpr int32_t kWordTrue = -1;
/// Word's automatic colour.
inline constexpr int32_t kWordAutomaticColor = static_cast<int32_t>(0xFF000000);

/// Whether a Word value stands for a value (neither undefined nor mixed).
constexpr bool IsWordValue(int32_t value) { return value != kWordMixed; }

}  // namespace vlmx
