#include "standins/engine/charts/chart_colour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "standins/document/model/theme.h"
#include "standins/engine/charts/chart_xml.h"
#include "standins/engine/figures/drawing_color.h"
#include "standins/word/shapes/shape_appearance.h"

namespace standins::engine {
namespace {

constexpr size_t kAccentCount = 6;
/// The accents of Office's own theme, for a document whose theme states none.
constexpr std::array<uint32_t, kAccentCount> kOfficeAccents = {0x4472C4, 0xED7D31, 0xA5A5A5,
                                                               0xFFC000, 0x5B9BD5, 0x70AD47};
constexpr std::array<std::string_view, kAccentCount> kAccentNames = {"accent1", "accent2", "accent3",
                                                                     "accent4", "accent5", "accent6"};

/// A modifier's whole, in 100000ths: lumMod at it leaves the colour as it is.
constexpr double kWhole = 100000;

/// After each round of the six accents the next one changes them so (lumMod, lumOff in
/// 100000ths), as Word's default colourful chart colours do; the rounds then start over.
struct Variation {
  double lumMod = kWhole, lumOff = 0;
};
constexpr std::array<Variation, 9> kVariations = {{{kWhole, 0},
                                                   {60000, 0},
                                                   {80000, 20000},
                                                   {80000, 0},
                                                   {60000, 40000},
                                                   {50000, 0},
                                                   {70000, 30000},
                                                   {70000, 0},
                                                   {50000, 50000}}};

constexpr double kChannel = 255.0;

std::string HexOf(const Rgb& color) {
  const auto channel = [](double value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0, 1.0) * kChannel));
  };
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", channel(color.red), channel(color.green),
                channel(color.blue));
  return text;
}

std::string Resolved(const word::StatedColor& stated, const document::Theme& theme) {
  const std::optional<ShapeColor> color = PaintColor(stated, theme);
  return color ? HexOf(color->color) : std::string();
}

}  // namespace

std::string SolidColourOf(const pugi::xml_node& properties, const document::Theme& theme) {
  const pugi::xml_node fill = chart_xml::Child(properties, "solidFill");
  if (!fill) return {};
  return Resolved(word::DrawingColorIn(fill), theme);
}

std::string AccentColour(const document::Theme& theme, size_t index) {
  const size_t accent = index % kAccentCount;
  const Variation& variation = kVariations[(index / kAccentCount) % kVariations.size()];
  word::StatedColor stated;
  stated.rgb = theme.ColorOf(kAccentNames[accent]).value_or(kOfficeAccents[accent]);
  if (variation.lumMod != kWhole) stated.modifiers.push_back({"a:lumMod", variation.lumMod});
  if (variation.lumOff != 0) stated.modifiers.push_back({"a:lumOff", variation.lumOff});
  return Resolved(stated, theme);
}

}  // namespace standins::engine
