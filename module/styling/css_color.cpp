#include "module/styling/css_color.h"

#include <fmt/format.h>

#include "module/styling/css_named_colors.h"

namespace vlmx {
namespace {

bool IsLeftAsWritten(const std::string& text) {
  if (!text.empty() && text[0] == '#') return true;
  if (text == "transparent") return true;
  return text.find("rgb") != std::string::npos || text.find("hsl") != std::string::npos;
}

/// A channel fraction in the 0-255 range, computed in single precision as the style store expects.
double ScaledChannel(float fraction) { return static_cast<double>(fraction * 255.0f); }

}  // namespace

void ParseCssColor(std::string& text) {
  if (IsLeftAsWritten(text)) return;
  const CssRgba color = FindCssNamedColor(text).value_or(CssRgba{});
  text = fmt::format("rgb({:f}, {:f}, {:f})", ScaledChannel(color.red), ScaledChannel(color.green),
                     ScaledChannel(color.blue));
}

}  // namespace vlmx
