// Four-sided box properties: border widths, padding and margins from one to four values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vlmx {

class CssStyle;

/// Expands one to three values (top, right, bottom, left, as CSS repeats them) to four; no value
/// gives four empty texts, more than four stay as they are.
void ExpandBoxValues(std::vector<std::string>& values);

/// Writes the four sides of "border-width", "padding" or "margin" in the order top, right, bottom,
/// left, each as a length when it parses as one, else as its text. All four are parsed before the
/// first write. Any other property writes nothing.
void SetCssBoxSides(CssStyle& style, std::string_view property, std::vector<std::string> values);

}  // namespace vlmx
