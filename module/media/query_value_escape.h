// Escaping of the file paths that a player URL carries as query values ("?source=", "&skin=").
#pragma once

#include <string>
#include <string_view>

namespace vlmx {

/// Escapes the bytes that would split or alter a query value: '&', '+', '=' and '%' become '%'
/// and two upper-case hexadecimal digits; every other byte is copied.
std::string EscapeQueryValue(std::string_view bytes);

/// Turns each '%' and the two bytes after it back into one byte ('0'-'9' count 0-9, letters of
/// either case 10-35, anything else 0); a '%' with fewer than two bytes after it ends the text.
std::string UnescapeQueryValue(std::string_view bytes);

/// EscapeQueryValue on the UTF-8 form of a text, up to its first zero; the text itself, unchanged,
/// when it is not valid UTF-16 or its escaped form is not valid UTF-8.
std::u16string EscapeQueryValueText(std::u16string_view value);

/// UnescapeQueryValue on the UTF-8 form of a text, likewise.
std::u16string UnescapeQueryValueText(std::u16string_view value);

}  // namespace vlmx
