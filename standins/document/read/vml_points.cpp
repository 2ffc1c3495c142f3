/*
 * Works out the points of a VML line, curve or polyline and the box around them. VmlOutlinePoints
 * picks the attributes by element name, VmlPointList splits their text into lengths and pairs
 * these into points, and BoundsOf reduces the points to a box. Coordinates are doubles in EMU from
 * LengthEmu on.
 */
#include "standins/document/read/vml_points.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "standins/document/read/xml_values.h"

namespace standins::document {
namespace {

using std::string_view;

constexpr double kEmuPerPixel = 9525.0;

string_view Trim(string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

/// One length of a point list in EMU: with a unit as lengths elsewhere, bare in pixels.
double LengthEmu(string_view text) {
  text = Trim(text);
  if (text.empty()) return 0;
  const std::string number(text);
  char* end = nullptr;
  const double bare = std::strtod(number.c_str(), &end);
  // When strtod has used up the whole text there is no unit, so the number is in pixels: "10"
  // gives 95250. "12pt" stops at the "p" and goes to xml::Emu instead, giving 152400.
  if (end == number.c_str() + number.size()) {
    // strtod also reads "inf" and "nan" and returns infinity for a number too large for a double;
    // these become 0 before they can reach the clamp.
    if (!std::isfinite(bare)) return 0;
    const double largest = static_cast<double>(xml::kLargestEmu);
    return std::clamp(bare * kEmuPerPixel, -largest, largest);
  }
  return static_cast<double>(xml::Emu(text).value_or(0));
}

std::vector<double> Lengths(string_view text, size_t most) {
  std::vector<double> lengths;
  while (!text.empty() && lengths.size() < most) {
    // Without another comma the piece runs to the end of the text. An empty piece still counts as
    // a length, so "10,,5" gives three, the middle one 0.
    const size_t comma = std::min(text.find(','), text.size());
    lengths.push_back(LengthEmu(text.substr(0, comma)));
    text.remove_prefix(std::min(comma + 1, text.size()));
  }
  return lengths;
}

VmlPoint PointOf(const pugi::xml_node& element, const char* attribute, string_view fallback) {
  const pugi::xml_attribute value = element.attribute(attribute);
  // The fallback stands in only for an absent attribute. One that is present but holds no full
  // pair, such as "5", gives the point 0,0.
  const std::vector<VmlPoint> points = VmlPointList(value ? string_view(value.value()) : fallback);
  return points.empty() ? VmlPoint{} : points.front();
}

}  // namespace

std::vector<VmlPoint> VmlPointList(string_view text) {
  const std::vector<double> lengths = Lengths(text, 2 * kMostVmlPoints);
  std::vector<VmlPoint> points;
  // A last length without a partner is dropped: "1,2,3" gives one point.
  for (size_t i = 0; i + 1 < lengths.size(); i += 2) points.push_back({lengths[i], lengths[i + 1]});
  return points;
}

bool IsVmlPointShape(const pugi::xml_node& element) {
  const string_view name = element.name();
  return name == "v:line" || name == "v:curve" || name == "v:polyline";
}

std::vector<VmlPoint> VmlOutlinePoints(const pugi::xml_node& element) {
  const string_view name = element.name();
  // VML's defaults: a line from 0,0 to 10,10, a curve from 0,0 to 30,20 bowing through 10,10 and 20,0.
  if (name == "v:line") return {PointOf(element, "from", "0,0"), PointOf(element, "to", "10,10")};
  if (name == "v:curve") {
    return {PointOf(element, "from", "0,0"), PointOf(element, "control1", "10,10"),
            PointOf(element, "control2", "20,0"), PointOf(element, "to", "30,20")};
  }
  if (name == "v:polyline") return VmlPointList(element.attribute("points").as_string());
  return {};
}

std::optional<VmlBounds> BoundsOf(const std::vector<VmlPoint>& points) {
  if (points.empty()) return std::nullopt;
  // Starting from the first point rather than from 0 keeps the origin out of the box. A single
  // point, or a level line, gives a box with no height, not nullopt.
  double left = points.front().x, right = left, top = points.front().y, bottom = top;
  for (const VmlPoint& point : points) {
    left = std::min(left, point.x);
    right = std::max(right, point.x);
    top = std::min(top, point.y);
    bottom = std::max(bottom, point.y);
  }
  return VmlBounds{left, top, right - left, bottom - top};
}

}  // namespace standins::document
