// The numbered fields of a paragraph locator: "P12L3C4T5" holds P 12, L 3, C 4 and T 5.
#pragma once

#include <span>
#include <string_view>

namespace vlmx {

/// Reads `text` as each letter of `letters` followed by a decimal number, as the format
/// "P%ldL%ld..." scans it: white space and a sign may come before the digits, and a number too
/// large is clamped. Numbers go into `numbers` (as long as `letters`) as they are read; reading
/// stops at the first letter or number that does not match. Returns how many were read.
int ReadLocatorFields(const char* text, std::string_view letters, std::span<long> numbers);

}  // namespace vlmx
