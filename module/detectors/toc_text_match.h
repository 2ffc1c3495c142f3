// How a contents line's text is compared with a heading's: page number cut off, both reduced to
// lower-case letters and digits, and their longest common stretch measured against each.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vlmx {

/// The line without its page number and the blanks around it: searching back over trailing
/// blanks and then letters and digits, the text is cut before the character reached. Nothing
/// when the line has no character other than blanks, letters and digits.
std::optional<std::u16string> CutTocPageNumber(std::u16string_view line);

/// The text without U+0083, in lower case, with only its letters and digits.
std::u16string NormalizeForMatch(std::u16string_view text);

/// The length of the longest stretch of consecutive characters that both texts hold.
int32_t LongestCommonSubstring(std::u16string_view a, std::u16string_view b);

/// Whether a normalised line and a normalised heading text share enough to be one title: the
/// common stretch covers 85 % of the heading and 73 % of the line.
bool NormalizedTextsMatch(std::u16string_view line, std::u16string_view heading);

}  // namespace vlmx
