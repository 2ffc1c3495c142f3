#include "standins/word/shapes/shape_appearance.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>

#include "standins/document/model/shape.h"
#include "standins/document/model/theme.h"
#include "standins/document/read/vml_style.h"

namespace standins::word {
namespace {

using std::string_view;

constexpr double kEmuPerPoint = 12700.0;
/// DrawingML angles are in 60 000ths of a degree, percentages in 1000ths of a percent.
constexpr double kAngleUnit = 60000.0;
constexpr double kPercentUnit = 100000.0;
constexpr double kFullTurn = 360.0;
/// A gradient's angle, degrees clockwise from the right, when its colours change down the shape.
constexpr double kDownTheShape = 90.0;
/// More colours than a gradient drawn by hand has; the rest are left out.
constexpr size_t kMostGradientStops = 64;
/// The scheme colour that a theme's styles paint with: the colour of the style reference.
constexpr string_view kPlaceholderColor = "phClr";
/// Fill references from here on index the theme's background fills.
constexpr int32_t kBackgroundStyles = 1000;
constexpr int32_t kFillSolid = 1, kFillPatterned = 2, kFillGradient = 3, kFillTextured = 4, kFillPicture = 6;

bool Named(const pugi::xml_node& node, string_view name) { return string_view(node.name()) == name; }

pugi::xml_node Descendant(const pugi::xml_node& root, string_view name) {
  return root.find_node([&](const pugi::xml_node& node) { return Named(node, name); });
}

std::optional<uint32_t> HexColor(string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  std::string digits(text);
  if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  if (digits.size() != 6 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    return std::nullopt;
  return static_cast<uint32_t>(std::strtoul(digits.c_str(), nullptr, 16));
}

// ---- DrawingML

/// The few preset colour names (a:prstClr) that Word's own shapes use.
std::optional<uint32_t> PresetColor(string_view name) {
  static constexpr std::array<std::pair<string_view, uint32_t>, 8> kNames = {{{"black", 0x000000},
                                                                              {"white", 0xFFFFFF},
                                                                              {"red", 0xFF0000},
                                                                              {"green", 0x00FF00},
                                                                              {"blue", 0x0000FF},
                                                                              {"yellow", 0xFFFF00},
                                                                              {"gray", 0x808080},
                                                                              {"darkGray", 0xA9A9A9}}};
  for (const auto& [known, rgb] : kNames)
    if (name == known) return rgb;
  return std::nullopt;
}

/// The MsoFillType of a fill element (0 for a:noFill); none for an element that is no fill.
std::optional<int32_t> FillTypeOf(const pugi::xml_node& element) {
  static constexpr std::array<std::pair<string_view, int32_t>, 5> kFills = {{{"a:solidFill", kFillSolid},
                                                                             {"a:pattFill", kFillPatterned},
                                                                             {"a:gradFill", kFillGradient},
                                                                             {"a:blipFill", kFillPicture},
                                                                             {"a:noFill", 0}}};
  for (const auto& [name, type] : kFills)
    if (Named(element, name)) return type;
  return std::nullopt;
}

/// The fill element among the children of `properties`, and its type.
std::pair<pugi::xml_node, int32_t> DrawingFillIn(const pugi::xml_node& properties) {
  for (const pugi::xml_node& child : properties.children())
    if (const std::optional<int32_t> type = FillTypeOf(child)) return {child, *type};
  return {};
}

/// A colour of a theme style, whose placeholder (phClr) stands for the colour of the shape's
/// style reference: that colour, changed by the reference's modifiers and then the style's.
StatedColor WithPlaceholder(StatedColor styled, const StatedColor& placeholder) {
  if (styled.scheme != kPlaceholderColor) return styled;
  StatedColor color = placeholder;
  color.modifiers.insert(color.modifiers.end(), styled.modifiers.begin(), styled.modifiers.end());
  if (styled.transparency > 0) color.transparency = styled.transparency;
  return color;
}

/// Entry `index` (from 1) of one of the theme's style lists (a:fillStyleLst, a:lnStyleLst, ...);
/// null where the theme has none.
pugi::xml_node ThemeStyle(const document::Theme& theme, string_view list, int32_t index) {
  if (!theme.formatScheme || index < 1) return {};
  int32_t at = 1;
  for (const pugi::xml_node& style : theme.formatScheme->child("a:fmtScheme").child(list.data()).children())
    if (at++ == index) return style;
  return {};
}

/// The shape's style reference (a:fillRef, a:lnRef) when it gives a fill or line; else null.
pugi::xml_node StyleReference(const pugi::xml_node& shape, string_view name) {
  const pugi::xml_node reference = Descendant(Descendant(shape, "wps:style"), name);
  return reference && reference.attribute("idx").as_int() > 0 ? reference : pugi::xml_node();
}

/// A share of the shape, from 0 to 1; `fallback` for a value that is no number.
double ShareOf(double value, double fallback) {
  return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : fallback;
}

/// A focus whose sides lie in the shape and do not cross: where they would, they meet halfway.
GradientFocus BoundedFocus(GradientFocus focus) {
  focus.left = ShareOf(focus.left, 0.5);
  focus.right = ShareOf(focus.right, 0.5);
  focus.top = ShareOf(focus.top, 0.5);
  focus.bottom = ShareOf(focus.bottom, 0.5);
  if (focus.left + focus.right > 1) focus.right = 1 - (focus.left = (1 + focus.left - focus.right) / 2);
  if (focus.top + focus.bottom > 1) focus.bottom = 1 - (focus.top = (1 + focus.top - focus.bottom) / 2);
  return focus;
}

/// The rectangle a path gradient spreads from (a:fillToRect, insets in 100000ths of the shape).
GradientFocus DrawingFocus(const pugi::xml_node& rectangle) {
  const auto inset = [&](const char* side) { return rectangle.attribute(side).as_double() / kPercentUnit; };
  return BoundedFocus({inset("l"), inset("t"), inset("r"), inset("b")});
}

/// The stops of a:gsLst in order of position, at most kMostGradientStops of them, and the way
/// the colours change: along a:lin's angle, outwards for a:path, and down the shape for a fill
/// that states neither, as Word's own VML copy of such a fill runs.
ShapeGradient DrawingGradient(const pugi::xml_node& element, const StatedColor& placeholder) {
  ShapeGradient gradient;
  for (const pugi::xml_node& stop : element.child("a:gsLst").children("a:gs")) {
    if (gradient.stops.size() == kMostGradientStops) break;
    const double position = stop.attribute("pos").as_double() / kPercentUnit;
    gradient.stops.push_back({std::isfinite(position) ? std::clamp(position, 0.0, 1.0) : 0.0,
                              WithPlaceholder(DrawingColorIn(stop), placeholder)});
  }
  std::stable_sort(gradient.stops.begin(), gradient.stops.end(),
                   [](const GradientStop& a, const GradientStop& b) { return a.position < b.position; });
  const pugi::xml_node line = element.child("a:lin");
  if (const pugi::xml_node path = element.child("a:path"); path && !line) {
    gradient.path = string_view(path.attribute("path").as_string()) == "circle" ? GradientPath::Circle
                                                                                : GradientPath::Rectangle;
    if (const pugi::xml_node focus = path.child("a:fillToRect")) gradient.focus = DrawingFocus(focus);
  }
  const double angle = line ? line.attribute("ang").as_double() / kAngleUnit : kDownTheShape;
  gradient.angle = std::isfinite(angle) ? std::fmod(angle, kFullTurn) : 0.0;
  return gradient;
}

/// The fill that `element` (a fill element of `type`) states.
ShapeFill FillOf(const pugi::xml_node& element, int32_t type, const StatedColor& placeholder) {
  ShapeFill fill;
  fill.visible = type != 0;
  fill.type = type == 0 ? kFillSolid : type;
  if (type == kFillSolid) fill.color = WithPlaceholder(DrawingColorIn(element), placeholder);
  if (type == kFillGradient) fill.gradient = DrawingGradient(element, placeholder);
  return fill;
}

/// The shape's own fill, else the theme's fill style that its a:fillRef names (a background
/// fill style from 1001 on), in the reference's colour; else solid in that colour.
ShapeFill DrawingFill(const pugi::xml_node& shape, const pugi::xml_node& properties,
                      const document::Theme& theme) {
  if (const auto [element, type] = DrawingFillIn(properties); element) return FillOf(element, type, {});
  const pugi::xml_node reference = StyleReference(shape, "a:fillRef");
  if (!reference) return {};
  const StatedColor color = DrawingColorIn(reference);
  const int32_t index = reference.attribute("idx").as_int();
  const pugi::xml_node styled = index > kBackgroundStyles
                                    ? ThemeStyle(theme, "a:bgFillStyleLst", index - kBackgroundStyles)
                                    : ThemeStyle(theme, "a:fillStyleLst", index);
  if (const std::optional<int32_t> type = FillTypeOf(styled)) return FillOf(styled, *type, color);
  ShapeFill fill;
  fill.visible = true;
  fill.color = color;
  return fill;
}

int32_t DashStyleOf(string_view preset) {
  static constexpr std::array<std::pair<string_view, int32_t>, 11> kDashes = {{{"solid", 1},
                                                                               {"sysDot", 3},
                                                                               {"sysDash", 10},
                                                                               {"dash", 4},
                                                                               {"dashDot", 5},
                                                                               {"lgDash", 7},
                                                                               {"lgDashDot", 8},
                                                                               {"lgDashDotDot", 9},
                                                                               {"dot", 3},
                                                                               {"sysDashDot", 5},
                                                                               {"sysDashDotDot", 6}}};
  for (const auto& [name, style] : kDashes)
    if (preset == name) return style;
  return 1;
}

int32_t CompoundStyleOf(string_view compound) {
  static constexpr std::array<std::pair<string_view, int32_t>, 5> kCompounds = {
      {{"sng", 1}, {"dbl", 2}, {"thinThick", 3}, {"thickThin", 4}, {"tri", 5}}};
  for (const auto& [name, style] : kCompounds)
    if (compound == name) return style;
  return 1;
}

/// Sizes of arrow heads, small to large, as DrawingML and VML name them.
int32_t ArrowSizeOf(string_view size) {
  if (size == "sm" || size == "narrow" || size == "short") return 0;
  if (size == "lg" || size == "wide" || size == "long") return 2;
  return 1;
}

ArrowHead DrawingArrowHead(const pugi::xml_node& end) {
  ArrowHead head;
  if (!end) return head;
  head.type = end.attribute("type").as_string("none");
  head.width = ArrowSizeOf(end.attribute("w").as_string());
  head.length = ArrowSizeOf(end.attribute("len").as_string());
  return head;
}

/// What an a:ln states, over what `line` already holds: its width, compound and dash, its heads
/// and its fill.
void ReadDrawingLine(const pugi::xml_node& element, const StatedColor& placeholder, ShapeLine& line) {
  if (const pugi::xml_attribute width = element.attribute("w"))
    line.weight = width.as_double() / kEmuPerPoint;
  if (const pugi::xml_attribute compound = element.attribute("cmpd"))
    line.style = CompoundStyleOf(compound.as_string());
  if (const pugi::xml_node dash = element.child("a:prstDash"))
    line.dashStyle = DashStyleOf(dash.attribute("val").as_string("solid"));
  if (const pugi::xml_node head = element.child("a:headEnd")) line.begin = DrawingArrowHead(head);
  if (const pugi::xml_node tail = element.child("a:tailEnd")) line.end = DrawingArrowHead(tail);
  const auto [fill, type] = DrawingFillIn(element);
  if (!fill) return;
  line.visible = type != 0;
  if (type == kFillSolid) line.color = WithPlaceholder(DrawingColorIn(fill), placeholder);
}

/// The theme's line style that the shape's a:lnRef names, in the reference's colour, and over it
/// the shape's own a:ln.
ShapeLine DrawingLine(const pugi::xml_node& shape, const pugi::xml_node& properties,
                      const document::Theme& theme) {
  ShapeLine line;
  const pugi::xml_node reference = StyleReference(shape, "a:lnRef");
  line.visible = reference;
  if (reference) {
    line.color = DrawingColorIn(reference);
    if (const pugi::xml_node styled = ThemeStyle(theme, "a:lnStyleLst", reference.attribute("idx").as_int()))
      ReadDrawingLine(styled, line.color, line);
  }
  if (const pugi::xml_node element = properties.child("a:ln")) ReadDrawingLine(element, {}, line);
  return line;
}

/// The effects of `properties` (shape properties or a theme's a:effectStyle).
ShapeEffects DrawingEffects(const pugi::xml_node& properties, const StatedColor& placeholder) {
  ShapeEffects effects;
  const pugi::xml_node list = properties.child("a:effectLst");
  effects.shadow = list.child("a:outerShdw") || list.child("a:innerShdw") || list.child("a:prstShdw");
  for (const char* kind : {"a:outerShdw", "a:innerShdw", "a:prstShdw"})
    if (const pugi::xml_node shadow = list.child(kind))
      effects.shadowTransparency = WithPlaceholder(DrawingColorIn(shadow), placeholder).transparency;
  if (const pugi::xml_node outer = list.child("a:outerShdw")) {
    effects.outerShadow = true;
    effects.shadowDistance = outer.attribute("dist").as_double() / kEmuPerPoint;
    effects.shadowDirection = outer.attribute("dir").as_double() / kAngleUnit;
    effects.shadowColor = WithPlaceholder(DrawingColorIn(outer), placeholder);
    effects.shadowBlur = outer.attribute("blurRad").as_double() / kEmuPerPoint;
  }
  if (const pugi::xml_node inner = list.child("a:innerShdw")) {
    effects.innerShadow = true;
    effects.innerShadowDistance = inner.attribute("dist").as_double() / kEmuPerPoint;
    effects.innerShadowDirection = inner.attribute("dir").as_double() / kAngleUnit;
    effects.innerShadowBlur = inner.attribute("blurRad").as_double() / kEmuPerPoint;
    effects.innerShadowColor = WithPlaceholder(DrawingColorIn(inner), placeholder);
  }
  effects.reflection = list.child("a:reflection");
  effects.glowRadius = list.child("a:glow").attribute("rad").as_double() / kEmuPerPoint;
  effects.softEdgeRadius = list.child("a:softEdge").attribute("rad").as_double() / kEmuPerPoint;
  const pugi::xml_node solid = properties.child("a:sp3d");
  effects.threeD = solid && (solid.attribute("extrusionH").as_double() > 0 || solid.child("a:bevelT") ||
                             solid.child("a:bevelB"));
  return effects;
}

/// The shape's own effects, else those of the theme's effect style that its a:effectRef names.
ShapeEffects DrawingEffects(const pugi::xml_node& shape, const pugi::xml_node& properties,
                            const document::Theme& theme) {
  const pugi::xml_node reference = StyleReference(shape, "a:effectRef");
  if (properties.child("a:effectLst") || !reference) return DrawingEffects(properties, {});
  const pugi::xml_node styled = ThemeStyle(theme, "a:effectStyleLst", reference.attribute("idx").as_int());
  return DrawingEffects(styled ? styled : properties, DrawingColorIn(reference));
}

TextInsets DrawingInsets(const pugi::xml_node& shape) {
  TextInsets insets;
  const pugi::xml_node body = Descendant(shape, "wps:bodyPr");
  const auto read = [&](const char* name, double& value) {
    if (const pugi::xml_attribute inset = body.attribute(name)) value = inset.as_double() / kEmuPerPoint;
  };
  read("lIns", insets.left);
  read("tIns", insets.top);
  read("rIns", insets.right);
  read("bIns", insets.bottom);
  return insets;
}

pugi::xml_node DrawingProperties(const pugi::xml_node& shape) {
  for (const string_view name : {"wps:spPr", "pic:spPr", "wpg:grpSpPr"})
    if (const pugi::xml_node found = Descendant(shape, name)) return found;
  return {};
}

/// The colour of the style's font reference, when it names one.
std::optional<StatedColor> StyleTextColor(const pugi::xml_node& shape) {
  const pugi::xml_node reference = Descendant(Descendant(shape, "wps:style"), "a:fontRef");
  const StatedColor color = DrawingColorIn(reference);
  if (!color.rgb && color.scheme.empty()) return std::nullopt;
  return color;
}

ShapeAppearance DrawingAppearance(const pugi::xml_node& shape, const document::Theme& theme) {
  ShapeAppearance appearance;
  const pugi::xml_node properties = DrawingProperties(shape);
  appearance.fill = DrawingFill(shape, properties, theme);
  appearance.line = DrawingLine(shape, properties, theme);
  appearance.effects = DrawingEffects(shape, properties, theme);
  appearance.rotation = properties.child("a:xfrm").attribute("rot").as_double() / kAngleUnit;
  appearance.insets = DrawingInsets(shape);
  appearance.textColor = StyleTextColor(shape);
  return appearance;
}

// ---- VML

bool VmlFalse(const pugi::xml_attribute& attribute) {
  const string_view value = attribute.as_string();
  return value == "f" || value == "false" || value == "0";
}

std::optional<uint32_t> VmlColor(string_view text) {
  static constexpr std::array<std::pair<string_view, uint32_t>, 9> kNames = {{{"black", 0x000000},
                                                                              {"white", 0xFFFFFF},
                                                                              {"red", 0xFF0000},
                                                                              {"green", 0x008000},
                                                                              {"blue", 0x0000FF},
                                                                              {"yellow", 0xFFFF00},
                                                                              {"gray", 0x808080},
                                                                              {"grey", 0x808080},
                                                                              {"silver", 0xC0C0C0}}};
  text = text.substr(0, text.find(' '));
  for (const auto& [name, rgb] : kNames)
    if (text == name) return rgb;
  return HexColor(text);
}

/// The value of one declaration of a VML style attribute ("rotation:30;width:40pt").
std::optional<string_view> StyleValue(string_view style, string_view name) {
  for (size_t at = 0; at < style.size();) {
    const size_t end = std::min(style.find(';', at), style.size());
    const string_view declaration = style.substr(at, end - at);
    const size_t colon = declaration.find(':');
    if (colon != string_view::npos && declaration.substr(0, colon) == name)
      return declaration.substr(colon + 1);
    at = end + 1;
  }
  return std::nullopt;
}

/// A VML fraction such as an opacity: "0.5", "50%" or "32768f" (16.16 fixed point); `fallback`
/// when the attribute is absent or no number.
double VmlFraction(string_view given, double fallback) {
  constexpr double kFixedOne = 65536.0;
  constexpr double kPercent = 100.0;
  const std::string text(given);
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return fallback;
  const string_view unit(end);
  if (unit == "f") return value / kFixedOne;
  if (unit == "%") return value / kPercent;
  return value;
}

double VmlFraction(const pugi::xml_attribute& attribute, double fallback) {
  return attribute ? VmlFraction(attribute.as_string(), fallback) : fallback;
}

/// A pair of VML fractions ("0.5,.25"), each 0 where it is missing.
std::pair<double, double> VmlFractionPair(string_view text) {
  const size_t comma = std::min(text.find(','), text.size());
  const double second = comma < text.size() ? VmlFraction(text.substr(comma + 1), 0.0) : 0.0;
  return {VmlFraction(text.substr(0, comma), 0.0), second};
}

/// The rectangle a VML radial gradient spreads from: its top left corner and its size, as shares
/// of the shape; the shape's top left corner unless stated.
GradientFocus VmlFocus(const pugi::xml_node& fill) {
  const auto [x, y] = VmlFractionPair(fill.attribute("focusposition").as_string());
  const auto [width, height] = VmlFractionPair(fill.attribute("focussize").as_string());
  return BoundedFocus({x, y, 1 - x - std::max(width, 0.0), 1 - y - std::max(height, 0.0)});
}

int32_t VmlFillType(string_view type) {
  if (type == "gradient" || type == "gradientRadial") return kFillGradient;
  if (type == "tile") return kFillTextured;
  if (type == "pattern") return kFillPatterned;
  if (type == "frame") return kFillPicture;
  return kFillSolid;
}

/// A VML gradient between the fill's colour and color2. The blend runs down the shape, turned
/// counterclockwise by the fill's angle, from color2 to the colour; its focus moves color2 along
/// it: 100% reverses the blend, 50% puts color2 in the middle, -50% the colour.
ShapeGradient VmlGradient(const pugi::xml_node& fill, const StatedColor& first) {
  StatedColor second = first;
  second.rgb = VmlColor(fill.attribute("color2").as_string());
  // Word writes the second colour's opacity in the Office namespace; older files without it.
  pugi::xml_attribute opacity2 = fill.attribute("o:opacity2");
  if (!opacity2) opacity2 = fill.attribute("opacity2");
  second.transparency = 1.0 - VmlFraction(opacity2, 1.0 - first.transparency);
  ShapeGradient gradient;
  const double angle = VmlFraction(fill.attribute("angle"), 0.0);
  gradient.angle = std::isfinite(angle) ? std::fmod(kDownTheShape - angle, kFullTurn) : kDownTheShape;
  // A radial VML gradient spreads in rectangles around its focus.
  if (string_view(fill.attribute("type").as_string()) == "gradientRadial") {
    gradient.path = GradientPath::Rectangle;
    gradient.focus = VmlFocus(fill);
  }
  const double focus = std::clamp(VmlFraction(fill.attribute("focus"), 0.0), -1.0, 1.0);
  const double share = std::abs(focus);
  if (share == 0 || share == 1) {
    gradient.stops = share == 0 ? std::vector<GradientStop>{{0, second}, {1, first}}
                                : std::vector<GradientStop>{{0, first}, {1, second}};
    return gradient;
  }
  // Between the ends the colour at the focus returns at both ends.
  const StatedColor& ends = focus > 0 ? first : second;
  gradient.stops = {{0, ends}, {share, focus > 0 ? second : first}, {1, ends}};
  return gradient;
}

ShapeFill VmlFill(const pugi::xml_node& shape) {
  ShapeFill fill;
  const pugi::xml_node element = shape.child("v:fill");
  fill.visible = !VmlFalse(shape.attribute("filled")) && !VmlFalse(element.attribute("on"));
  fill.type = VmlFillType(element.attribute("type").as_string("solid"));
  fill.color.rgb = VmlColor(shape.attribute("fillcolor").as_string("white"));
  fill.color.transparency = 1.0 - VmlFraction(element.attribute("opacity"), 1.0);
  if (fill.type == kFillGradient) fill.gradient = VmlGradient(element, fill.color);
  return fill;
}

/// A VML arrow head ("block", "classic", "open", "diamond", "oval") under DrawingML's name.
ArrowHead VmlArrowHead(const pugi::xml_node& stroke, const std::string& end) {
  static constexpr std::array<std::pair<string_view, string_view>, 5> kKinds = {{{"block", "triangle"},
                                                                                 {"classic", "stealth"},
                                                                                 {"open", "arrow"},
                                                                                 {"diamond", "diamond"},
                                                                                 {"oval", "oval"}}};
  ArrowHead head;
  const string_view kind = stroke.attribute((end + "arrow").c_str()).as_string();
  for (const auto& [vml, drawing] : kKinds)
    if (kind == vml) head.type = drawing;
  head.width = ArrowSizeOf(stroke.attribute((end + "arrowwidth").c_str()).as_string());
  head.length = ArrowSizeOf(stroke.attribute((end + "arrowlength").c_str()).as_string());
  return head;
}

ShapeLine VmlLine(const pugi::xml_node& shape) {
  ShapeLine line;
  const pugi::xml_node stroke = shape.child("v:stroke");
  line.visible = !VmlFalse(shape.attribute("stroked")) && !VmlFalse(stroke.attribute("on"));
  line.color.rgb = VmlColor(shape.attribute("strokecolor").as_string("black"));
  if (const pugi::xml_attribute weight = shape.attribute("strokeweight"))
    line.weight = document::VmlLengthPoints(weight.as_string());
  line.color.transparency = 1.0 - VmlFraction(stroke.attribute("opacity"), 1.0);
  line.begin = VmlArrowHead(stroke, "start");
  line.end = VmlArrowHead(stroke, "end");
  return line;
}

TextInsets VmlInsets(const pugi::xml_node& shape) {
  TextInsets insets;
  string_view inset = shape.child("v:textbox").attribute("inset").as_string();
  double* sides[] = {&insets.left, &insets.top, &insets.right, &insets.bottom};
  for (double* side : sides) {
    if (inset.empty()) break;
    const size_t comma = std::min(inset.find(','), inset.size());
    if (comma > 0) *side = document::VmlLengthPoints(inset.substr(0, comma));
    inset.remove_prefix(std::min(comma + 1, inset.size()));
  }
  return insets;
}

/// A VML shadow that is on: its colour (grey unless stated), opacity and offset ("2pt,2pt"
/// unless stated) as a distance and a direction.
void ReadVmlOuterShadow(const pugi::xml_node& shadow, ShapeEffects& effects) {
  constexpr string_view kDefaultOffset = "2pt,2pt";
  constexpr uint32_t kDefaultColor = 0x808080;
  constexpr double kDegreesPerHalfTurn = 180.0;
  const string_view on = shadow.attribute("on").as_string();
  if (on != "t" && on != "true" && on != "1") return;
  string_view offset = shadow.attribute("offset").as_string();
  if (offset.empty()) offset = kDefaultOffset;
  const size_t comma = std::min(offset.find(','), offset.size());
  const double across = document::VmlLengthPoints(offset.substr(0, comma));
  const double down = comma < offset.size() ? document::VmlLengthPoints(offset.substr(comma + 1)) : 0.0;
  effects.outerShadow = true;
  effects.shadowDistance = std::hypot(across, down);
  effects.shadowDirection = std::atan2(down, across) * kDegreesPerHalfTurn / std::numbers::pi;
  effects.shadowColor.rgb = VmlColor(shadow.attribute("color").as_string());
  if (!effects.shadowColor.rgb) effects.shadowColor.rgb = kDefaultColor;
  effects.shadowColor.transparency = effects.shadowTransparency;
}

ShapeAppearance VmlAppearance(const pugi::xml_node& shape) {
  ShapeAppearance appearance;
  appearance.fill = VmlFill(shape);
  appearance.line = VmlLine(shape);
  appearance.effects.shadow = shape.child("v:shadow") && !VmlFalse(shape.child("v:shadow").attribute("on"));
  appearance.effects.shadowTransparency =
      1.0 - VmlFraction(shape.child("v:shadow").attribute("opacity"), 1.0);
  ReadVmlOuterShadow(shape.child("v:shadow"), appearance.effects);
  const std::optional<string_view> rotation = StyleValue(shape.attribute("style").as_string(), "rotation");
  if (rotation) appearance.rotation = std::strtod(std::string(*rotation).c_str(), nullptr);
  appearance.insets = VmlInsets(shape);
  return appearance;
}

/// The DrawingML shape properties, made when the shape has none (before its text and body).
pugi::xml_node EnsureDrawingProperties(const pugi::xml_node& source) {
  if (const pugi::xml_node found = DrawingProperties(source)) return found;
  pugi::xml_node shape = Descendant(source, "wps:wsp");
  if (!shape) return {};
  for (const char* before : {"wps:style", "wps:txbx", "wps:linkedTxbx", "wps:bodyPr"})
    if (const pugi::xml_node next = shape.child(before)) return shape.insert_child_before("wps:spPr", next);
  return shape.append_child("wps:spPr");
}

std::string HexOf(uint32_t rgb) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex(6, '0');
  for (int i = 5; i >= 0; --i, rgb >>= 4) hex[static_cast<size_t>(i)] = kDigits[rgb & 0xF];
  return hex;
}

/// A fresh a:ln in its place among the shape properties (before the effects).
pugi::xml_node FreshDrawingLine(pugi::xml_node properties) {
  properties.remove_child("a:ln");
  for (const char* after : {"a:effectLst", "a:effectDag", "a:scene3d", "a:sp3d", "a:extLst"})
    if (const pugi::xml_node next = properties.child(after))
      return properties.insert_child_before("a:ln", next);
  return properties.append_child("a:ln");
}

/// DrawingML's colour modifiers that stand without a value.
bool IsValuelessModifier(string_view name) {
  return name == "a:comp" || name == "a:inv" || name == "a:gray" || name == "a:gamma" || name == "a:invGamma";
}

/// The colour element of a solid fill, line or shadow: a theme colour by its scheme name, else its
/// value; then its modifiers, and its alpha when not opaque.
void AppendDrawingColor(pugi::xml_node holder, const StatedColor& stated) {
  const bool themed = !stated.rgb && !stated.scheme.empty();
  pugi::xml_node color = holder.append_child(themed ? "a:schemeClr" : "a:srgbClr");
  const std::string value = themed ? stated.scheme : HexOf(stated.rgb.value_or(0));
  color.append_attribute("val") = value.c_str();
  for (const ColorModifier& modifier : stated.modifiers) {
    pugi::xml_node element = color.append_child(modifier.name.c_str());
    if (!IsValuelessModifier(modifier.name))
      element.append_attribute("val") = static_cast<long long>(std::llround(modifier.value));
  }
  const auto alpha = static_cast<long long>((1.0 - stated.transparency) * kPercentUnit + 0.5);
  if (alpha < static_cast<long long>(kPercentUnit))
    color.append_child("a:alpha").append_attribute("val") = alpha;
}

void WriteDrawingLine(const pugi::xml_node& source, const ShapeLine& line) {
  const pugi::xml_node properties = EnsureDrawingProperties(source);
  if (!properties) return;
  pugi::xml_node element = FreshDrawingLine(properties);
  element.append_attribute("w") = static_cast<long long>(line.weight * kEmuPerPoint + 0.5);
  if (!line.visible) {
    element.append_child("a:noFill");
    return;
  }
  AppendDrawingColor(element.append_child("a:solidFill"), line.color);
}

void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
  if (!node.attribute(name)) node.append_attribute(name);
  node.attribute(name) = value.c_str();
}

/// The shape properties' fill, replaced: it stands after the geometry, before the line.
void WriteDrawingFill(const pugi::xml_node& source, const ShapeFill& fill) {
  pugi::xml_node properties = EnsureDrawingProperties(source);
  if (!properties) return;
  for (const char* name : {"a:noFill", "a:solidFill", "a:gradFill", "a:blipFill", "a:pattFill", "a:grpFill"})
    properties.remove_child(name);
  const char* name = fill.visible ? "a:solidFill" : "a:noFill";
  pugi::xml_node element;
  for (const char* after : {"a:ln", "a:effectLst", "a:effectDag", "a:scene3d", "a:sp3d", "a:extLst"})
    if (const pugi::xml_node next = properties.child(after)) {
      element = properties.insert_child_before(name, next);
      break;
    }
  if (!element) element = properties.append_child(name);
  if (fill.visible) AppendDrawingColor(element, fill.color);
}

void WriteVmlFill(pugi::xml_node shape, const ShapeFill& fill) {
  if (!shape) return;
  SetAttribute(shape, "filled", fill.visible ? "t" : "f");
  if (fill.color.rgb) SetAttribute(shape, "fillcolor", "#" + HexOf(*fill.color.rgb));
  pugi::xml_node element = shape.child("v:fill");
  if (!element) element = shape.append_child("v:fill");
  element.remove_attribute("on");
  SetAttribute(element, "type", "solid");
  SetAttribute(element, "opacity", std::to_string(1.0 - fill.color.transparency));
}

void WriteVmlLine(pugi::xml_node shape, const ShapeLine& line) {
  if (!shape) return;
  SetAttribute(shape, "stroked", line.visible ? "t" : "f");
  if (line.color.rgb) SetAttribute(shape, "strokecolor", "#" + HexOf(*line.color.rgb));
  pugi::xml_node stroke = shape.child("v:stroke");
  if (!stroke) stroke = shape.append_child("v:stroke");
  stroke.remove_attribute("on");
  SetAttribute(stroke, "opacity", std::to_string(1.0 - line.color.transparency));
}

}  // namespace

StatedColor DrawingColorIn(const pugi::xml_node& holder) {
  StatedColor color;
  for (const pugi::xml_node& child : holder.children()) {
    if (Named(child, "a:srgbClr"))
      color.rgb = HexColor(child.attribute("val").as_string());
    else if (Named(child, "a:sysClr"))
      color.rgb = HexColor(child.attribute("lastClr").as_string());
    else if (Named(child, "a:prstClr"))
      color.rgb = PresetColor(child.attribute("val").as_string());
    else if (Named(child, "a:schemeClr"))
      color.scheme = child.attribute("val").as_string();
    else
      continue;
    for (const pugi::xml_node& modifier : child.children()) {
      if (Named(modifier, "a:alpha"))
        color.transparency = 1.0 - modifier.attribute("val").as_double(kPercentUnit) / kPercentUnit;
      else
        color.modifiers.push_back({modifier.name(), modifier.attribute("val").as_double()});
    }
    break;
  }
  return color;
}

pugi::xml_node VmlShapeElement(const pugi::xml_node& source) {
  const auto isShape = [](const pugi::xml_node& node) {
    const string_view name = node.name();
    return name.starts_with("v:") && name != "v:shapetype" && node.attribute("style");
  };
  // A member of a group is its own element; a free-standing shape lies inside its w:pict.
  if (isShape(source)) return source;
  return source.find_node(isShape);
}

ShapeAppearance AppearanceOf(const document::Shape& shape) {
  static const document::Theme kNoStyles;
  return AppearanceOf(shape, kNoStyles);
}

ShapeAppearance AppearanceOf(const document::Shape& shape, const document::Theme& theme) {
  const pugi::xml_node source(shape.source.Node());
  if (shape.markup == document::ShapeMarkup::Vml) return VmlAppearance(VmlShapeElement(source));
  return DrawingAppearance(source, theme);
}

void WriteFill(document::Shape& shape, const ShapeFill& fill) {
  const pugi::xml_node source(shape.source.Node());
  if (shape.markup == document::ShapeMarkup::Vml) return WriteVmlFill(VmlShapeElement(source), fill);
  WriteDrawingFill(source, fill);
}

void WriteShadowTransparency(document::Shape& shape, double transparency) {
  const pugi::xml_node source(shape.source.Node());
  if (shape.markup == document::ShapeMarkup::Vml) {
    const pugi::xml_node shadow = VmlShapeElement(source).child("v:shadow");
    if (shadow) SetAttribute(shadow, "opacity", std::to_string(1.0 - transparency));
    return;
  }
  const pugi::xml_node list = DrawingProperties(source).child("a:effectLst");
  for (const char* kind : {"a:outerShdw", "a:innerShdw", "a:prstShdw"}) {
    pugi::xml_node shadow = list.child(kind);
    if (!shadow) continue;
    StatedColor color = DrawingColorIn(shadow);
    color.transparency = transparency;
    while (shadow.first_child()) shadow.remove_child(shadow.first_child());
    AppendDrawingColor(shadow, color);
  }
}

void WriteLine(document::Shape& shape, const ShapeLine& line) {
  const pugi::xml_node source(shape.source.Node());
  if (shape.markup == document::ShapeMarkup::Vml) return WriteVmlLine(VmlShapeElement(source), line);
  WriteDrawingLine(source, line);
}

}  // namespace standins::word
