// A shape's geometry as paths of lines and curves, in the shape's own coordinates (points, y
// downwards from the frame's top left corner), and its placing onto a page.
#pragma once

#include <string>
#include <vector>

namespace standins::engine {

struct PathPoint {
  double x = 0, y = 0;
};

/// One step of a path: a move, a line or a cubic curve to `to`, or a close.
struct PathSegment {
  enum class Kind { Move, Line, Cubic, Close };
  Kind kind = Kind::Move;
  PathPoint control1, control2, to;
};

/// A path of the geometry and whether it is filled and stroked (a connector is only stroked;
/// the lid of a can is stroked over its body).
struct SubPath {
  std::vector<PathSegment> segments;
  bool filled = true, stroked = true;
};

struct GeometryPath {
  std::vector<SubPath> paths;
};

/// Builds subpaths step by step, tracking the current point for arcs and quadratic curves.
class PathBuilder {
 public:
  explicit PathBuilder(GeometryPath& geometry) : geometry_(geometry) {}
  /// Starts a new subpath; the steps after it go into it.
  void Begin(bool filled = true, bool stroked = true);
  void Move(PathPoint to);
  void Line(PathPoint to);
  void Cubic(PathPoint control1, PathPoint control2, PathPoint to);
  void Quadratic(PathPoint control, PathPoint to);
  /// An elliptic arc of radii (rx, ry) from the current point, which lies on it at `startDegrees`,
  /// turning clockwise on the page by `sweepDegrees`.
  void Arc(double rx, double ry, double startDegrees, double sweepDegrees);
  void Close();
  /// A closed polygon as a subpath of its own.
  void Polygon(const std::vector<PathPoint>& corners);
  /// A closed ellipse filling the box as a subpath of its own.
  void Ellipse(double x, double y, double width, double height);

 private:
  SubPath& Current();
  GeometryPath& geometry_;
  PathPoint current_, start_;
};

/// How geometry coordinates land on the page: the frame's lower left corner in PDF space, its
/// size, the size of the coordinate space the geometry was built in and the mirrorings the
/// shape's transform asks.
struct PathPlacement {
  double x = 0, y = 0, width = 0, height = 0;
  double spaceWidth = 0, spaceHeight = 0;
  bool flipHorizontal = false, flipVertical = false;
  PathPoint ToPage(PathPoint point) const;
};

/// The subpath in PDF space.
SubPath Placed(const SubPath& path, const PathPlacement& placement);
/// Construction operators ("x y m ... c ... h", ending in a line break) of a subpath already in
/// PDF space.
std::string PathOperators(const SubPath& path);

}  // namespace standins::engine
