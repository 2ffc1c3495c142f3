// Whole numbers as the decimal text that status lines, markers and Word's ids are made of.
#pragma once

#include <cstdint>
#include <string>

namespace vlmx {

/// `n` in decimal digits, with a minus sign when it is negative.
inline std::u16string DecimalText(int64_t n) {
  const std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace vlmx
