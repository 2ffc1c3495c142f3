// Text conversions of the Word scan.
#pragma once

#include <string>
#include <string_view>

namespace vlmx {

/// The text in the system code page, the narrow form of the scan's map keys.
std::string NarrowScanKey(std::u16string_view text);

/// The text with its letters A to Z made lower case; every other character stays.
std::u16string LowerAsciiLetters(std::u16string_view text);

}  // namespace vlmx
