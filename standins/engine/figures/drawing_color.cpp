/*
 * Resolves a stated or theme colour to the RGB and opacity that are painted. The modifiers run one
 * after another on the result so far: shade and tint work on the RGB channels, while the luminance
 * and saturation ones go through HSL and back.
 */
#include "standins/engine/figures/drawing_color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "standins/document/model/theme.h"
#include "standins/word/shapes/shape_appearance.h"

namespace standins::engine {
namespace {

/// Modifier values are in 100000ths.
constexpr double kWhole = 100000.0;
constexpr double kChannel = 255.0;

/// A drawing's short scheme names for the text and background colours, as the theme names them.
std::string_view ThemeName(std::string_view scheme) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kNames = {
      {{"tx1", "text1"}, {"tx2", "text2"}, {"bg1", "background1"}, {"bg2", "background2"}}};
  for (const auto& [shortName, name] : kNames)
    if (scheme == shortName) return name;
  // Any other scheme name is passed on as it stands.
  return scheme;
}

// Hue runs from 0 up to 6, in sixths of the circle; saturation and lightness run from 0 to 1.
struct Hsl {
  double hue = 0, saturation = 0, lightness = 0;
};

Hsl ToHsl(const Rgb& c) {
  const double high = std::max({c.red, c.green, c.blue}), low = std::min({c.red, c.green, c.blue});
  Hsl hsl;
  hsl.lightness = (high + low) / 2;
  const double range = high - low;
  // A grey keeps hue and saturation 0. Returning here also keeps the divisions below from dividing
  // by zero.
  if (range <= 0) return hsl;
  hsl.saturation = range / (1 - std::abs(2 * hsl.lightness - 1));
  // Adding 6 before the remainder keeps the hue from going negative: -0.5 becomes 5.5.
  if (high == c.red)
    hsl.hue = std::fmod((c.green - c.blue) / range + 6, 6);
  else if (high == c.green)
    hsl.hue = (c.blue - c.red) / range + 2;
  else
    hsl.hue = (c.red - c.green) / range + 4;
  return hsl;
}

/// One channel of an HSL colour; `offset` places the channel on the hue circle, in twelfths.
double HueChannel(const Hsl& hsl, double offset) {
  const double reach = hsl.saturation * std::min(hsl.lightness, 1 - hsl.lightness);
  // The hue is in sixths, so doubling it gives twelfths. Pure red (hue 0, saturation 1, lightness
  // 0.5) has k = 0 for red, giving 0.5 + 0.5 = 1, and k = 8 and 4 for green and blue, giving 0.
  const double k = std::fmod(offset + 2 * hsl.hue, 12);
  return hsl.lightness - reach * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
}

Rgb FromHsl(const Hsl& hsl) { return {HueChannel(hsl, 0), HueChannel(hsl, 8), HueChannel(hsl, 4)}; }

Rgb Modified(Rgb color, const word::ColorModifier& modifier) {
  const double share = modifier.value / kWhole;
  const auto each = [&](auto change) {
    return Rgb{change(color.red), change(color.green), change(color.blue)};
  };
  if (modifier.name == "a:shade") return each([&](double c) { return c * share; });
  // Tint moves a channel towards white: 0.2 at a share of 0.5 becomes 1 - 0.8 * 0.5 = 0.6.
  if (modifier.name == "a:tint") return each([&](double c) { return 1 - (1 - c) * share; });
  Hsl hsl = ToHsl(color);
  if (modifier.name == "a:lumMod")
    hsl.lightness *= share;
  else if (modifier.name == "a:lumOff")
    hsl.lightness += share;
  else if (modifier.name == "a:satMod")
    hsl.saturation *= share;
  else
    return color;
  // Clamped after each modifier, so the next one starts from a colour in range.
  hsl.lightness = std::clamp(hsl.lightness, 0.0, 1.0);
  hsl.saturation = std::clamp(hsl.saturation, 0.0, 1.0);
  return FromHsl(hsl);
}

}  // namespace

std::optional<ShapeColor> PaintColor(const word::StatedColor& stated, const document::Theme& theme) {
  std::optional<uint32_t> rgb = stated.rgb;
  // The theme is asked only when no RGB is stated.
  if (!rgb && !stated.scheme.empty()) rgb = theme.ColorOf(ThemeName(stated.scheme));
  if (!rgb) return std::nullopt;
  Rgb color{((*rgb >> 16) & 0xFF) / kChannel, ((*rgb >> 8) & 0xFF) / kChannel, (*rgb & 0xFF) / kChannel};
  // The order counts: from lightness 0.5, lumMod 50% then lumOff 50% gives 0.75, the reverse 0.5.
  for (const word::ColorModifier& modifier : stated.modifiers) color = Modified(color, modifier);
  return ShapeColor{color, 1.0 - stated.transparency};
}

}  // namespace standins::engine
