// The outline a drawn shape is painted in: the preset (a:prstGeom) or free-form (a:custGeom)
// geometry of a DrawingML shape, or the rectangle, oval, rounded rectangle, path, line, curve or
// polyline of a VML element, fitted to the shape's frame.
#pragma once

#include <string>
#include <vector>

#include "standins/engine/figures/geometry_path.h"

namespace standins::document {
class Shape;
}  // namespace standins::document

namespace standins::engine {

/// A shape's geometry in its frame's points, and the mirrorings its transform asks.
struct ShapeGeometry {
  GeometryPath path;
  bool flipHorizontal = false, flipVertical = false;
  /// A plain rectangle, drawn as one rectangle operator.
  bool rectangle = true;
};

/// The geometry of the shape's element in a frame of `width` by `height` points; a shape whose
/// geometry the engine does not know is drawn as its frame.
ShapeGeometry GeometryOf(const document::Shape& shape, double width, double height);

/// One path of a geometry on the page, with its construction operators.
struct PlacedPath {
  SubPath path;
  std::string operators;
  /// A path without an inside, such as a connector's, which may carry arrow heads.
  bool Open() const { return !path.filled; }
};

/// The geometry's paths fitted to a frame whose lower-left corner is (x, y) in PDF points.
std::vector<PlacedPath> PlaceGeometry(const ShapeGeometry& geometry, double x, double y, double width,
                                      double height);

}  // namespace standins::engine
