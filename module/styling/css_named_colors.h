// The CSS colour keywords and their values, for the declaration parser's colour normalising.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vlmx {

/// The value of one named colour: each channel from 0.0 to 1.0.
struct CssRgba {
  float red = 0.0f;
  float green = 0.0f;
  float blue = 0.0f;
  float alpha = 0.0f;
};

/// Colour name to value; byte-wise ordered so that lookups are exact and case-sensitive.
using CssNamedColorTable = std::map<std::string, CssRgba, std::less<>>;

/// Builds the table of the 147 extended colour keywords of CSS Color Level 3, each channel the
/// standard's 0-255 value over 255 rounded to three decimals, alpha 1.0.
CssNamedColorTable BuildCssColorTable();

/// The process-wide table, built on first use and never changed afterwards.
const CssNamedColorTable& CssNamedColors();

/// The value of a colour keyword, matched exactly ("Red" finds nothing); nullopt when unknown.
std::optional<CssRgba> FindCssNamedColor(std::string_view name);

}  // namespace vlmx
