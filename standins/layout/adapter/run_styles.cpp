#include "standins/layout/adapter/run_styles.h"

#include <map>

#include "standins/document/model/document.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/resolve.h"
#include "standins/document/model/table.h"
#include "standins/layout/adapter/declared_font_kind.h"
#include "standins/layout/fonts/face_name.h"

namespace standins::layout {
namespace {

constexpr double kPointsPerHalfPoint = 0.5;
constexpr double kPointsPerTwip = 1.0 / 20;
constexpr double kDefaultSize = 10;  // points, when neither the defaults nor any style set one
constexpr double kPercent = 100;

Underline UnderlineOf(const document::HeapOptional<std::string>& value) {
  if (!value || *value == "none") return Underline::None;
  if (*value == "double") return Underline::Double;
  if (*value == "thick") return Underline::Thick;
  if (*value == "dotted") return Underline::Dotted;
  if (*value == "dash") return Underline::Dashed;
  if (*value == "wave") return Underline::Wavy;
  if (*value == "words") return Underline::Words;
  return Underline::Single;
}

VerticalAlign AlignOf(const std::optional<document::VerticalAlign>& value) {
  if (value == document::VerticalAlign::Superscript) return VerticalAlign::Superscript;
  if (value == document::VerticalAlign::Subscript) return VerticalAlign::Subscript;
  return VerticalAlign::Baseline;
}

// The highlight colours by name, red in the low byte.
Color HighlightOf(const document::HeapOptional<std::string>& name) {
  static const std::map<std::string, Color> kHighlights = {
      {"yellow", 0x00FFFF},    {"green", 0x00FF00},       {"cyan", 0xFFFF00},     {"magenta", 0xFF00FF},
      {"blue", 0xFF0000},      {"red", 0x0000FF},         {"darkBlue", 0x800000}, {"darkCyan", 0x808000},
      {"darkGreen", 0x008000}, {"darkMagenta", 0x800080}, {"darkRed", 0x000080},  {"darkYellow", 0x008080},
      {"darkGray", 0x808080},  {"lightGray", 0xC0C0C0},   {"black", 0x000000},    {"white", 0xFFFFFF}};
  if (!name) return kAutomaticColor;
  auto found = kHighlights.find(*name);
  return found == kHighlights.end() ? kAutomaticColor : found->second;
}

/// Whether the run is formatted by its complex-script properties: a right-to-left run is complex
/// script text as well as one marked so.
bool FormattedAsComplexScript(const document::CharacterProperties& properties) {
  return properties.rightToLeft.value_or(false) || properties.complexScript.value_or(false);
}

/// The face, size, weight and slant of the run, from the slot of its kind of script. A complex
/// size that no style states leaves the run at its other size.
void ApplyScriptFormatting(const document::Document& document,
                           const document::CharacterProperties& properties, TextStyle& style) {
  const bool complex = FormattedAsComplexScript(properties);
  const std::u16string name = complex ? document::ComplexFontNameOf(document, properties)
                                      : document::FontNameOf(document, properties);
  const FaceName face = SplitFaceName(name);
  style.family = face.family;
  style.familyKind = DeclaredKindOf(document, name);
  const std::optional<int32_t> size = complex && properties.complexSizeHalfPoints
                                          ? properties.complexSizeHalfPoints
                                          : properties.sizeHalfPoints;
  style.size = size ? *size * kPointsPerHalfPoint : kDefaultSize;
  style.bold = (complex ? properties.complexBold : properties.bold).value_or(false) || face.bold;
  style.italic = (complex ? properties.complexItalic : properties.italic).value_or(false) || face.italic;
}

}  // namespace

TextStyle TextStyleOf(const document::Document& document, const document::CharacterProperties& properties) {
  TextStyle style;
  ApplyScriptFormatting(document, properties, style);
  style.allCaps = properties.caps.value_or(false);
  // All capitals take precedence: no letter is left lowercase to be made small.
  style.smallCaps = !style.allCaps && properties.smallCaps.value_or(false);
  style.shadow = properties.shadow.value_or(false);
  style.letterSpacing = properties.spacingTwips.value_or(0) * kPointsPerTwip;
  style.horizontalScale = properties.scalePercent.value_or(100) / kPercent;
  style.raise = properties.positionHalfPoints.value_or(0) * kPointsPerHalfPoint;
  style.verticalAlign = AlignOf(properties.verticalAlign);
  style.kerning = properties.kernHalfPoints && *properties.kernHalfPoints > 0 &&
                  style.size >= *properties.kernHalfPoints * kPointsPerHalfPoint;
  style.rightToLeft = properties.rightToLeft.value_or(false);
  if (properties.color) style.color = LayoutColor(document, *properties.color);
  style.highlight = HighlightOf(properties.highlight);
  if (style.highlight == kAutomaticColor && properties.shading) {
    style.highlight = LayoutColor(document, properties.shading->fill);
    style.shadingFill = style.highlight != kAutomaticColor;
  }
  style.underline = UnderlineOf(properties.underline);
  style.strike = properties.strike.value_or(false);
  style.doubleStrike = properties.doubleStrike.value_or(false);
  return style;
}

Color LayoutColor(const document::Document& document, const document::Color& color) {
  const std::optional<uint32_t> rgb = document::ColorValueOf(document, color);
  if (!rgb) return kAutomaticColor;
  const uint32_t red = (*rgb >> 16) & 0xFF;
  const uint32_t green = (*rgb >> 8) & 0xFF;
  const uint32_t blue = *rgb & 0xFF;
  return red | (green << 8) | (blue << 16);
}

const RunStyles::Resolved& RunStyles::Resolve(const document::Paragraph& paragraph,
                                              const document::CharacterProperties* direct) {
  // Runs of one paragraph style share formatting objects, so the pair is a good key; the
  // paragraph's own mark formatting differs between paragraphs and is keyed by itself.
  const Key key{document::ParagraphStyleOf(document_, paragraph), direct, paragraph.ContainingCell()};
  auto found = cache_.find(key);
  if (found != cache_.end()) return found->second;
  const document::CharacterProperties properties =
      document::ResolvedRunProperties(document_, paragraph, direct);
  Resolved resolved{TextStyleOf(document_, properties), properties.hidden.value_or(false)};
  return cache_.emplace(key, std::move(resolved)).first->second;
}

}  // namespace standins::layout
