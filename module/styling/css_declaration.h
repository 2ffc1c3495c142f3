// One CSS declaration (a property name and its value text) applied to an element's style.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vlmx {

class CssStyle;

/// The words of a value, split at spaces only, without the word "windowtext" (Word's system text
/// colour, which the style store cannot show).
std::vector<std::string> SplitCssValueWords(std::string_view value);

/// Applies a declaration: the border, border-side, border-color, border-style, border-width,
/// padding and margin shorthands become their longhand properties; any other property is written
/// as a length when its value parses as one, else as its first word. A value with no word writes
/// nothing. A refused write ends the writer it happens in; the length parser's errors
/// (std::invalid_argument, std::out_of_range) pass to the caller.
void ApplyCssProperty(CssStyle& style, std::string_view property, std::string_view value);

}  // namespace vlmx
