/*
 * Reads VML style text, a list of "key:value" statements parted by semicolons. ForEachDeclaration
 * cuts the text into trimmed pairs and calls a visitor for each in the order written, so a later
 * statement overrides an earlier one. ApplyVmlStyle uses it to set a shape's fields through Apply,
 * and VmlStyleValue to look up one key. VmlLengthPoints stands apart and converts a single length
 * to points.
 */
#include "standins/document/read/vml_style.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "standins/document/model/shape.h"
#include "standins/document/read/xml_values.h"

namespace standins::document {
namespace {

constexpr int64_t kEmuPerPixel = 9525;

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::optional<int64_t> LengthEmu(std::string_view value) {
  if (value.size() > 2 && value.substr(value.size() - 2) == "px") {
    const auto pixels = xml::Integer(value.substr(0, value.size() - 2));
    // The pixel count is clamped before the multiplication, so the product cannot overflow. The
    // limit is 20116800 / 9525 = 2112 pixels; "4px" gives 38100.
    if (pixels)
      return std::clamp(*pixels, -xml::kLargestEmu / kEmuPerPixel, xml::kLargestEmu / kEmuPerPixel) *
             kEmuPerPixel;
  }
  // xml::Emu would take a plain whole number as EMU, so the text must also hold something besides
  // digits and a minus sign: "12pt" passes and "251" does not.
  if (const auto emu = xml::Emu(value);
      emu && value.find_first_not_of("-0123456789") != std::string_view::npos) {
    return emu;
  }
  return std::nullopt;  // bare numbers are in the shape's own coordinate units
}

void Apply(std::string_view key, std::string_view value, Shape& shape) {
  if (key == "position") {
    shape.isInline = value != "absolute";
  } else if (key == "width") {
    // A width that cannot be read keeps the one the shape has, and a negative one becomes 0.
    shape.widthEmu = std::max<int64_t>(0, LengthEmu(value).value_or(shape.widthEmu));
  } else if (key == "height") {
    shape.heightEmu = std::max<int64_t>(0, LengthEmu(value).value_or(shape.heightEmu));
  } else if (key == "margin-left" || key == "left") {
    // Unlike the sizes, an offset that cannot be read is stored as nullopt and replaces any
    // earlier one.
    shape.position.horizontalOffsetEmu = LengthEmu(value);
  } else if (key == "margin-top" || key == "top") {
    shape.position.verticalOffsetEmu = LengthEmu(value);
  } else if (key == "z-index") {
    shape.zOrder = xml::Integer(value).value_or(0);
    // The sign alone decides the side of the text: "-251" puts the shape behind it, while an
    // unreadable z-index counts as 0 and leaves it in front.
    shape.behindText = shape.zOrder < 0;
  } else if (key == "visibility") {
    shape.hidden = value == "hidden";
  } else if (key == "mso-position-horizontal") {
    shape.position.horizontalAlign = value;
  } else if (key == "mso-position-vertical") {
    shape.position.verticalAlign = value;
  } else if (key == "mso-position-horizontal-relative") {
    shape.position.horizontalFrom = value;
  } else if (key == "mso-position-vertical-relative") {
    shape.position.verticalFrom = value;
  }
}

}  // namespace

namespace {

void ForEachDeclaration(std::string_view style,
                        const std::function<void(std::string_view key, std::string_view value)>& visit) {
  while (!style.empty()) {
    const size_t end = std::min(style.find(';'), style.size());
    const std::string_view declaration = style.substr(0, end);
    // The statement is cut off before the colon is looked for, so that the continue below still
    // moves on; otherwise a statement without a colon would loop forever.
    style.remove_prefix(std::min(end + 1, style.size()));
    const size_t colon = declaration.find(':');
    if (colon == std::string_view::npos) continue;
    visit(Trim(declaration.substr(0, colon)), Trim(declaration.substr(colon + 1)));
  }
}

}  // namespace

void ApplyVmlStyle(std::string_view style, Shape& shape) {
  ForEachDeclaration(style, [&](std::string_view key, std::string_view value) { Apply(key, value, shape); });
}

std::string_view VmlStyleValue(std::string_view style, std::string_view key) {
  // The result is a view into the style text and is valid only as long as that text is.
  std::string_view found;
  ForEachDeclaration(style, [&](std::string_view name, std::string_view value) {
    if (name == key) found = value;
  });
  return found;
}

double VmlLengthPoints(std::string_view text) {
  static constexpr std::array<std::pair<std::string_view, double>, 5> kUnits = {
      {{"pt", 1.0}, {"in", 72.0}, {"mm", 72.0 / 25.4}, {"cm", 72.0 / 2.54}, {"px", 0.75}}};
  constexpr double kPointsPerPixel = 0.75;
  // strtod needs a terminating zero, which a string_view does not promise. The unit below points
  // into this copy, so the copy must outlive the loop.
  const std::string number(text);
  char* end = nullptr;
  const double value = std::strtod(number.c_str(), &end);
  const std::string_view unit(end);
  for (const auto& [name, factor] : kUnits)
    if (unit == name) return value * factor;
  // Reached by a bare number and by a unit outside the table: "4" gives 3 points, as "4px" does.
  // Text with no number at all gives 0.
  return value * kPointsPerPixel;
}

}  // namespace standins::document
