// Border properties of the dynamic-view style: widths, styles and colours of one side or all four.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vlmx {

class CssStyle;

/// The pseudo side that stands for all four sides at once.
inline constexpr std::string_view kAllBorderSides = "applyToAll";
/// Role suffixes of a border word; a side name followed by one is a longhand property.
inline constexpr std::string_view kBorderWidthSuffix = "-width";
inline constexpr std::string_view kBorderStyleSuffix = "-style";
inline constexpr std::string_view kBorderColorSuffix = "-color";

/// Whether a word is one of the ten border-style keywords ("none" and "hidden" included).
bool ParseBorderStyle(std::string_view word);

/// The role suffix of a border word: a width when it starts like a length, a style when it is a
/// border-style keyword, else a colour, which is normalised in place.
std::string_view ClassifyBorderWord(std::string& word);

/// Re-keys a map of exactly three border words by their role suffixes (a later word of the same
/// role, in byte order, replaces an earlier one). A map of any other size stays as it is.
void MapBorderShorthandWords(std::map<std::string, std::string>& words);

/// Writes the width of one side (side + "-width") or of all four: as a length when the value
/// parses as one, else as its text.
void SetCssBorderWidth(CssStyle& style, std::string_view side, std::string_view value);

/// Writes side + suffix as a text, for one side or, in the order left, right, top, bottom, for all
/// four; the value is not parsed.
void SetCssBorderSideProperty(CssStyle& style, std::string_view side, std::string_view suffix,
                              std::string_view value);

/// Writes a border value of two words, the width first.
void SetCssBorderPair(CssStyle& style, std::string_view side, std::string first, std::string second);

/// Writes the four sides' colours ("border-color") or styles ("border-style") from one to four
/// words, unchanged; any other property writes nothing.
void SetCssBorderSideList(CssStyle& style, std::string_view property, std::string_view suffix,
                          std::vector<std::string> words);

/// Applies a border shorthand value ("1px solid red") to one side or to all four.
void ApplyBorderShorthand(CssStyle& style, std::string_view side, const std::vector<std::string>& words);

}  // namespace vlmx
