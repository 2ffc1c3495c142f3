// Text as the platform counts it: UTF-16 code units, with conversions to and from UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace win {

/// UTF-8 to UTF-16; malformed sequences become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);

/// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD, a pair one 4-byte sequence.
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace win
