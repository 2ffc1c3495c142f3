/*
 * Turns the model's borders, shading and frames into attributes on newly appended WordprocessingML
 * elements. The exported writers share small helpers: one gives a colour as hex digits or auto,
 * one adds the theme attributes beside it, and the two Attribute overloads leave out a value that
 * is empty or unset. Nothing is kept between calls. Each element goes after the children its
 * parent already has, so callers must call in the order the schema wants.
 */
#include "standins/document/write/box_writer.h"

#include <cstdio>
#include <optional>
#include <string>

namespace standins::document {
namespace {

// The mask keeps the low 24 bits, so the text is exactly six digits and fits the buffer with its
// terminator: 0xFF1A2B3C gives 1A2B3C and 255 gives 0000FF.
std::string Hex(uint32_t rgb) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%06X", rgb & 0xFFFFFF);
  return buffer;
}

std::string ColorValue(const Color& color) { return color.automatic ? "auto" : Hex(color.rgb); }

void Attribute(pugi::xml_node element, const char* name, const std::string& value) {
  if (!value.empty()) element.append_attribute(name).set_value(value.c_str());
}

// Tests for presence, not for a nonzero value: a stored 0 is written as 0, while an unset value
// leaves no attribute.
void Attribute(pugi::xml_node element, const char* name, const std::optional<int32_t>& value) {
  if (value) element.append_attribute(name).set_value(std::to_string(*value).c_str());
}

/// The theme attributes that go with a colour attribute (w:themeColor, w:themeFill, ...).
void ThemeAttributes(pugi::xml_node element, const Color& color, const char* theme, const char* tint,
                     const char* shade) {
  if (!color.theme) return;
  element.append_attribute(theme).set_value(color.theme->name.c_str());
  const auto byte = [&](const char* name, const std::optional<uint8_t>& value) {
    // Two digits and the terminator take three chars; a value of 10 becomes 0A.
    char buffer[4];
    if (!value) return;
    std::snprintf(buffer, sizeof buffer, "%02X", *value);
    element.append_attribute(name).set_value(buffer);
  };
  byte(tint, color.theme->tint);
  byte(shade, color.theme->shade);
}

}  // namespace

void WriteBorder(pugi::xml_node parent, const char* name, const Border& border) {
  pugi::xml_node line = parent.append_child(name);
  // An empty style is written as nil, which draws no line. The width below goes out unscaled in
  // eighths of a point, so 12 means one and a half points.
  line.append_attribute("w:val").set_value(border.style.empty() ? "nil" : border.style.c_str());
  line.append_attribute("w:sz").set_value(std::to_string(border.widthEighthPoints).c_str());
  line.append_attribute("w:space").set_value(std::to_string(border.spacePoints).c_str());
  line.append_attribute("w:color").set_value(ColorValue(border.color).c_str());
  ThemeAttributes(line, border.color, "w:themeColor", "w:themeTint", "w:themeShade");
  if (border.shadow) line.append_attribute("w:shadow").set_value("1");
}

void WriteParagraphBorders(pugi::xml_node parent, const BorderSet& borders) {
  const std::pair<const char*, const std::optional<Border>*> sides[] = {
      {"w:top", &borders.top},     {"w:left", &borders.left},       {"w:bottom", &borders.bottom},
      {"w:right", &borders.right}, {"w:between", &borders.between}, {"w:bar", &borders.bar},
  };
  pugi::xml_node pBdr = parent.append_child("w:pBdr");
  for (const auto& [name, side] : sides) {
    if (*side) WriteBorder(pBdr, name, **side);
  }
  if (!pBdr.first_child()) parent.remove_child(pBdr);
}

void WriteShading(pugi::xml_node parent, const Shading& shading) {
  pugi::xml_node shd = parent.append_child("w:shd");
  // With the clear pattern only the fill shows, so a shading without a pattern still paints its
  // background.
  shd.append_attribute("w:val").set_value(shading.pattern.empty() ? "clear" : shading.pattern.c_str());
  shd.append_attribute("w:color").set_value(ColorValue(shading.color).c_str());
  ThemeAttributes(shd, shading.color, "w:themeColor", "w:themeTint", "w:themeShade");
  shd.append_attribute("w:fill").set_value(ColorValue(shading.fill).c_str());
  ThemeAttributes(shd, shading.fill, "w:themeFill", "w:themeFillTint", "w:themeFillShade");
}

void WriteFrame(pugi::xml_node parent, const Frame& frame) {
  pugi::xml_node framePr = parent.append_child("w:framePr");
  Attribute(framePr, "w:dropCap", frame.dropCap);
  // A count of 0 is treated as unset. Wrapping the number selects the overload for optional
  // integers.
  if (frame.lines > 0) Attribute(framePr, "w:lines", std::optional<int32_t>(frame.lines));
  Attribute(framePr, "w:w", frame.width);
  Attribute(framePr, "w:h", frame.height);
  Attribute(framePr, "w:vSpace", frame.verticalSpace);
  Attribute(framePr, "w:hSpace", frame.horizontalSpace);
  Attribute(framePr, "w:wrap", frame.wrap);
  Attribute(framePr, "w:hAnchor", frame.horizontalAnchor);
  Attribute(framePr, "w:vAnchor", frame.verticalAnchor);
  Attribute(framePr, "w:x", frame.x);
  Attribute(framePr, "w:xAlign", frame.xAlign);
  Attribute(framePr, "w:y", frame.y);
  Attribute(framePr, "w:yAlign", frame.yAlign);
  Attribute(framePr, "w:hRule", frame.heightRule);
}

}  // namespace standins::document
