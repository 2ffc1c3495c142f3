// Percent-encoding of the parts of a "mailto:" address and of the web-mail compose link.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vlmx {

/// Encodes every byte but the letters, the digits and ! ' ( ) * + , - . [ ] _ as '%' and two
/// upper-case hexadecimal digits, except that a '%' already starting an escape is kept; nullopt
/// for a missing or empty source.
std::optional<std::string> PercentEncodeComponent(const char* source, size_t length);

/// Encodes a user's text so that decoding gives it back exactly: as above, and every '%' too.
std::string PercentEncodeText(std::string_view text);

}  // namespace vlmx
