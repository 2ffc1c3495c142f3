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

/// The colour of a fill, line or style reference: an sRGB, system, preset or scheme colour with
/// its alpha and its other modifiers.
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

/// The fill element among the children of `properties`, and its type.
std::pair<pugi::xml_node, int32_t> DrawingFillIn(const pugi::xml_node& properties) {
  static constexpr std::array<std::pair<string_view, int32_t>, 5> kFills = {{{"a:solidFill", kFillSolid},
                                                                             {"a:pattFill", kFillPatterned},
                                                                             {"a:gradFill", kFillGradient},
                                                                             {"a:blipFill", kFillPicture},
                                                                             {"a:noFill", 0}}};
  for (const pugi::xml_node& child : properties.children())
    for (const auto& [name, type] : kFills)
      if (Named(child, name)) return {child, type};
  return {};
}

/// The shape's style reference (a:fillRef, a:lnRef) when it gives a fill or line; else null.
pugi::xml_node StyleReference(const pugi::xml_node& shape, string_view name) {
  const pugi::xml_node reference = Descendant(Descendant(shape, "wps:style"), name);
  return reference && reference.attribute("idx").as_int() > 0 ? reference : pugi::xml_node();
}

/// The stops of a:gsLst in order of position, at most kMostGradientStops of them, and the way
/// the colours change: along a:lin's angle, outwards for a:path, and down the shape for a fill
/// that states neither, as Word's own VML copy of such a fill runs.
ShapeGradient DrawingGradient(const pugi::xml_node& element) {
  ShapeGradient gradient;
  for (const pugi::xml_node& stop : element.child("a:gsLst").children("a:gs")) {
    if (gradient.stops.size() == kMostGradientStops) break;
    const double position = stop.attribute("pos").as_double() / kPercentUnit;
    gradient.stops.push_back(
        {std::isfinite(position) ? std::clamp(position, 0.0, 1.0) : 0.0, DrawingColorIn(stop)});
  }
  std::stable_sort(gradient.stops.begin(), gradient.stops.end(),
                   [](const GradientStop& a, const GradientStop& b) { return a.position < b.position; });
  const pugi::xml_node line = element.child("a:lin");
  gradient.radial = element.child("a:path") && !line;
  const double angle = line ? line.attribute("ang").as_double() / kAngleUnit : kDownTheShape;
  gradient.angle = std::isfinite(angle) ? std::fmod(angle, kFullTurn) : 0.0;
  return gradient;
}

ShapeFill DrawingFill(const pugi::xml_node& shape, const pugi::xml_node& properties) {
  ShapeFill fill;
  const auto [element, type] = DrawingFillIn(properties);
  if (element) {
    fill.visible = type != 0;
    fill.type = type == 0 ? kFillSolid : type;
    if (type == kFillSolid) fill.color = DrawingColorIn(element);
    if (type == kFillGradient) fill.gradient = DrawingGradient(element);
  } else if (const pugi::xml_node reference = StyleReference(shape, "a:fillRef")) {
    fill.visible = true;
    fill.color = DrawingColorIn(reference);
  }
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

ShapeLine DrawingLine(const pugi::xml_node& shape, const pugi::xml_node& properties) {
  ShapeLine line;
  const pugi::xml_node reference = StyleReference(shape, "a:lnRef");
  const pugi::xml_node element = properties.child("a:ln");
  line.visible = reference;
  if (reference) line.color = DrawingColorIn(reference);
  if (!element) return line;
  if (const pugi::xml_attribute width = element.attribute("w"))
    line.weight = width.as_double() / kEmuPerPoint;
  line.style = CompoundStyleOf(element.attribute("cmpd").as_string("sng"));
  line.dashStyle = DashStyleOf(element.child("a:prstDash").attribute("val").as_string("solid"));
  line.begin = DrawingArrowHead(element.child("a:headEnd"));
  line.end = DrawingArrowHead(element.child("a:tailEnd"));
  const auto [fill, type] = DrawingFillIn(element);
  if (!fill) return line;
  line.visible = type != 0;
  if (type == kFillSolid) line.color = DrawingColorIn(fill);
  return line;
}

ShapeEffects DrawingEffects(const pugi::xml_node& properties) {
  ShapeEffects effects;
  const pugi::xml_node list = properties.child("a:effectLst");
  effects.shadow = list.child("a:outerShdw") || list.child("a:innerShdw") || list.child("a:prstShdw");
  for (const char* kind : {"a:outerShdw", "a:innerShdw", "a:prstShdw"})
    if (const pugi::xml_node shadow = list.child(kind))
      effects.shadowTransparency = DrawingColorIn(shadow).transparency;
  if (const pugi::xml_node outer = list.child("a:outerShdw")) {
    effects.outerShadow = true;
    effects.shadowDistance = outer.attribute("dist").as_double() / kEmuPerPoint;
    effects.shadowDirection = outer.attribute("dir").as_double() / kAngleUnit;
    effects.shadowColor = DrawingColorIn(outer);
    effects.shadowBlur = outer.attribute("blurRad").as_double() / kEmuPerPoint;
  }
  if (const pugi::xml_node inner = list.child("a:innerShdw")) {
    effects.innerShadow = true;
    effects.innerShadowDistance = inner.attribute("dist").as_double() / kEmuPerPoint;
    effects.innerShadowDirection = inner.attribute("dir").as_double() / kAngleUnit;
    effects.innerShadowBlur = inner.attribute("blurRad").as_double() / kEmuPerPoint;
    effects.innerShadowColor = DrawingColorIn(inner);
  }
  effects.reflection = list.child("a:reflection");
  effects.glowRadius = list.child("a:glow").attribute("rad").as_double() / kEmuPerPoint;
  effects.softEdgeRadius = list.child("a:softEdge").attribute("rad").as_double() / kEmuPerPoint;
  const pugi::xml_node solid = properties.child("a:sp3d");
  effects.threeD = solid && (solid.attribute("extrusionH").as_double() > 0 || solid.child("a:bevelT") ||
                             solid.child("a:bevelB"));
  return effects;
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

ShapeAppearance DrawingAppearance(const pugi::xml_node& shape) {
  ShapeAppearance appearance;
  const pugi::xml_node properties = DrawingProperties(shape);
  appearance.fill = DrawingFill(shape, properties);
  appearance.line = DrawingLine(shape, properties);
  appearance.effects = DrawingEffects(properties);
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
double VmlFraction(const pugi::xml_attribute& attribute, double fallback) {
  constexpr double kFixedOne = 65536.0;
  constexpr double kPercent = 100.0;
  if (!attribute) return fallback;
  const std::string text = attribute.as_string();
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return fallback;
  const string_view unit(end);
  if (unit == "f") return value / kFixedOne;
  if (unit == "%") return value / kPercent;
  return value;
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
  second.transparency = 1.0 - VmlFraction(fill.attribute("opacity2"), 1.0 - first.transparency);
  ShapeGradient gradient;
  const double angle = VmlFraction(fill.attribute("angle"), 0.0);
  gradient.angle = std::isfinite(angle) ? std::fmod(kDownTheShape - angle, kFullTurn) : kDownTheShape;
  gradient.radial = string_view(fill.attribute("type").as_string()) == "gradientRadial";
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

void WriteDrawingLine(const pugi::xml_node& source, const ShapeLine& line) {
  const pugi::xml_node properties = EnsureDrawingProperties(source);
  if (!properties) return;
  pugi::xml_node element = FreshDrawingLine(properties);
  element.append_attribute("w") = static_cast<long long>(line.weight * kEmuPerPoint + 0.5);
  if (!line.visible) {
    element.append_child("a:noFill");
    return;
  }
  pugi::xml_node color = element.append_child("a:solidFill").append_child("a:srgbClr");
  color.append_attribute("val") = HexOf(line.color.rgb.value_or(0)).c_str();
  const auto alpha = static_cast<long long>((1.0 - line.color.transparency) * kPercentUnit + 0.5);
  if (alpha < static_cast<long long>(kPercentUnit))
    color.append_child("a:alpha").append_attribute("val") = alpha;
}

void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
  if (!node.attribute(name)) node.append_attribute(name);
  node.attribute(name) = value.c_str();
}

/// The colour element of a solid fill or line: its value, and its alpha when not opaque.
void AppendDrawingColor(pugi::xml_node holder, const StatedColor& stated) {
  pugi::xml_node color = holder.append_child("a:srgbClr");
  color.append_attribute("val") = HexOf(stated.rgb.value_or(0)).c_str();
  const auto alpha = static_cast<long long>((1.0 - stated.transparency) * kPercentUnit + 0.5);
  if (alpha < static_cast<long long>(kPercentUnit))
    color.append_child("a:alpha").append_attribute("val") = alpha;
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
  const pugi::xml_node source(shape.source.Node());
  if (shape.markup == document::ShapeMarkup::Vml) return VmlAppearance(VmlShapeElement(source));
  return DrawingAppearance(source);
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
