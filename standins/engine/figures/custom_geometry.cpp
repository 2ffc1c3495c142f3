/*
 * Turns an a:custGeom node into paths in the frame's points. The guides are evaluated first, since
 * the points and arcs of the paths may name them. Each a:path is then read step by step into a
 * builder in its own units, and only the resulting segments are scaled to the frame.
 */
#include "standins/engine/figures/custom_geometry.h"

#include <pugixml.hpp>

#include <string_view>

#include "standins/engine/figures/geometry_guides.h"

namespace standins::engine {
namespace {

/// Angles are in 60000ths of a degree.
constexpr double kAngleUnit = 60000.0;

/// Reads one a:path into `builder`, in the path's own coordinates.
class PathReader {
 public:
  PathReader(const GeometryGuides& guides, PathBuilder& builder) : guides_(guides), builder_(builder) {}

  void Read(const pugi::xml_node& path) {
    // A missing fill counts as "norm"; every value but "none" gives a filled path.
    const bool filled = std::string_view(path.attribute("fill").as_string("norm")) != "none";
    const bool stroked = path.attribute("stroke").as_bool(true);
    builder_.Begin(filled, stroked);
    for (const pugi::xml_node& step : path.children()) Step(step);
  }

 private:
  PathPoint Point(const pugi::xml_node& point) const {
    return {guides_.Value(point.attribute("x").as_string()), guides_.Value(point.attribute("y").as_string())};
  }

  void Step(const pugi::xml_node& step) {
    const std::string_view name = step.name();
    // With fewer than three points the later handles are empty nodes, which test false, so a curve
    // short of points is skipped below.
    const pugi::xml_node first = step.child("a:pt"), second = first.next_sibling("a:pt"),
                         third = second.next_sibling("a:pt");
    if (name == "a:moveTo") {
      builder_.Move(Point(first));
    } else if (name == "a:lnTo") {
      builder_.Line(Point(first));
    } else if (name == "a:cubicBezTo" && third) {
      builder_.Cubic(Point(first), Point(second), Point(third));
    } else if (name == "a:quadBezTo" && second) {
      builder_.Quadratic(Point(first), Point(second));
    } else if (name == "a:arcTo") {
      // The angles leave the file's units here: a swAng of 5400000 reaches the builder as 90
      // degrees.
      builder_.Arc(guides_.Value(step.attribute("wR").as_string()),
                   guides_.Value(step.attribute("hR").as_string()),
                   guides_.Value(step.attribute("stAng").as_string()) / kAngleUnit,
                   guides_.Value(step.attribute("swAng").as_string()) / kAngleUnit);
    } else if (name == "a:close") {
      builder_.Close();
    }
  }

  const GeometryGuides& guides_;
  PathBuilder& builder_;
};

/// The path scaled from its own space into the frame's points; an arc's angles count in the
/// path's space, so the path is built there first.
SubPath Scaled(SubPath path, double scaleX, double scaleY) {
  for (PathSegment& segment : path.segments) {
    for (PathPoint* point : {&segment.control1, &segment.control2, &segment.to}) {
      point->x *= scaleX;
      point->y *= scaleY;
    }
  }
  return path;
}

}  // namespace

GeometryPath CustomGeometry(const pugi::xml_node& geometry, double width, double height, double emuWidth,
                            double emuHeight) {
  GeometryGuides guides(emuWidth, emuHeight);
  // The adjust values must come before the formulas, because a guide is evaluated as it is read
  // and a name not yet known counts as 0.
  guides.Read(geometry.child("a:avLst"));
  guides.Read(geometry.child("a:gdLst"));
  GeometryPath result;
  for (const pugi::xml_node& path : geometry.child("a:pathLst").children("a:path")) {
    // A path without a size of its own counts in the shape's units.
    const double spaceWidth = path.attribute("w").as_double(emuWidth);
    const double spaceHeight = path.attribute("h").as_double(emuHeight);
    // In a frame 100 points wide, a path space 200 wide gives a scale of 0.5, so x = 50 lands at
    // 25. A space without extent gives 0 rather than a division by zero.
    const double scaleX = spaceWidth > 0 ? width / spaceWidth : 0;
    const double scaleY = spaceHeight > 0 ? height / spaceHeight : 0;
    // Each a:path gets its own result, as its scale may differ from its neighbours'.
    GeometryPath own;
    PathBuilder builder(own);
    PathReader(guides, builder).Read(path);
    for (const SubPath& subPath : own.paths) result.paths.push_back(Scaled(subPath, scaleX, scaleY));
  }
  return result;
}

}  // namespace standins::engine
