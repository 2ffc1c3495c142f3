// UTF-16 and UTF-8 conversions that refuse malformed text instead of replacing it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vlmx {

/// UTF-16 to UTF-8; nullopt for an unpaired surrogate.
std::optional<std::string> StrictUtf16ToUtf8(std::u16string_view text);

/// UTF-8 to UTF-16; nullopt for a malformed, overlong or truncated sequence, an encoded
/// surrogate or a code point above U+10FFFF.
std::optional<std::u16string> StrictUtf8ToUtf16(std::string_view bytes);

}  // namespace vlmx
