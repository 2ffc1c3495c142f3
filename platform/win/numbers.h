// Numbers read from text as the Windows C runtime reads them, in the C locale whatever the user's:
// `long` is 32 bits and the decimal separator is always '.'.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace win {

/// Leading white space, a sign and digits in `base` (0: 0x for hex, 0 for octal, else decimal);
/// clamped to the 32-bit range. `consumed` (when given) is the number of units read, 0 when none.
int32_t wcstol(std::u16string_view text, size_t* consumed, int base);

/// As wcstol, unsigned; a minus sign negates modulo 2^32; clamped to 0xFFFFFFFF.
uint32_t wcstoul(std::u16string_view text, size_t* consumed, int base);

/// A decimal or scientific number (also inf and nan) after leading white space.
double wcstod(std::u16string_view text, size_t* consumed);

/// The decimal integer at the start of the text; 0 when there is none.
int32_t _wtoi(std::u16string_view text);

/// The floating number at the start of the text; 0 when there is none.
double _wtof(std::u16string_view text);

}  // namespace win
