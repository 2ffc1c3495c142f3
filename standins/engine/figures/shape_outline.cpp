#include "standins/engine/figures/shape_outline.h"

#include <pugixml.hpp>

#include <algorithm>
#include <string_view>

#include "standins/document/model/shape.h"
#include "standins/engine/content/content_stream.h"

namespace standins::engine {
namespace {

/// How far a quarter circle's control points lie from its ends, as a share of the radius.
constexpr double kKappa = 0.5522847498;
/// The corner radius of a rounded rectangle as a share of its shorter side: DrawingML's default
/// adjustment of 16667 and VML's default arc size of 0.2 are both near a sixth.
constexpr double kCornerShare = 0.16667;

ShapeOutline DrawingOutline(const pugi::xml_node& root) {
  const pugi::xml_node geometry = root.find_node(
      [](const pugi::xml_node& node) { return std::string_view(node.name()) == "a:prstGeom"; });
  const std::string_view preset = geometry.attribute("prst").as_string();
  if (preset == "ellipse") return ShapeOutline::Ellipse;
  if (preset == "roundRect") return ShapeOutline::RoundedRectangle;
  return ShapeOutline::Rectangle;
}

ShapeOutline VmlOutline(const pugi::xml_node& root) {
  const pugi::xml_node element = root.find_node([](const pugi::xml_node& node) {
    const std::string_view name = node.name();
    return name.starts_with("v:") && name != "v:shapetype" && node.attribute("style");
  });
  const std::string_view name = element.name();
  if (name == "v:oval") return ShapeOutline::Ellipse;
  if (name == "v:roundrect") return ShapeOutline::RoundedRectangle;
  return ShapeOutline::Rectangle;
}

/// Appends "x y" and an operator.
struct PathText {
  std::string text;
  void Point(double x, double y) { text += NumberText(x) + ' ' + NumberText(y) + ' '; }
  void Move(double x, double y) {
    Point(x, y);
    text += "m ";
  }
  void Line(double x, double y) {
    Point(x, y);
    text += "l ";
  }
  void Curve(double x1, double y1, double x2, double y2, double x3, double y3) {
    Point(x1, y1);
    Point(x2, y2);
    Point(x3, y3);
    text += "c ";
  }
};

/// A rectangle whose corners are quarter ellipses of radii (rx, ry); zero radii give sharp corners.
std::string RoundedPath(double x, double y, double width, double height, double rx, double ry) {
  const double kx = rx * kKappa, ky = ry * kKappa;
  const double right = x + width, top = y + height;
  PathText path;
  path.Move(x + rx, y);
  path.Line(right - rx, y);
  path.Curve(right - rx + kx, y, right, y + ry - ky, right, y + ry);
  path.Line(right, top - ry);
  path.Curve(right, top - ry + ky, right - rx + kx, top, right - rx, top);
  path.Line(x + rx, top);
  path.Curve(x + rx - kx, top, x, top - ry + ky, x, top - ry);
  path.Line(x, y + ry);
  path.Curve(x, y + ry - ky, x + rx - kx, y, x + rx, y);
  path.text += "h\n";
  return path.text;
}

}  // namespace

ShapeOutline OutlineOf(const document::Shape& shape) {
  if (!shape.source) return ShapeOutline::Rectangle;
  const pugi::xml_node root(shape.source.Node());
  return shape.markup == document::ShapeMarkup::Vml ? VmlOutline(root) : DrawingOutline(root);
}

std::string OutlinePath(ShapeOutline outline, double x, double y, double width, double height) {
  switch (outline) {
    case ShapeOutline::Ellipse:
      return RoundedPath(x, y, width, height, width / 2, height / 2);
    case ShapeOutline::RoundedRectangle: {
      const double radius = std::min(width, height) * kCornerShare;
      return RoundedPath(x, y, width, height, radius, radius);
    }
    case ShapeOutline::Rectangle:
      break;
  }
  return NumberText(x) + ' ' + NumberText(y) + ' ' + NumberText(width) + ' ' + NumberText(height) + " re\n";
}

}  // namespace standins::engine
