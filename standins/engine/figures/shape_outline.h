// The outline a drawn shape is painted in: its frame, or the ellipse or rounded rectangle that
// its preset geometry (DrawingML) or element (VML) names, as path construction operators.
#pragma once

#include <cstdint>
#include <string>

namespace standins::document {
class Shape;
}  // namespace standins::document

namespace standins::engine {

/// The geometries the engine draws; any other preset is drawn as its frame.
enum class ShapeOutline : uint8_t { Rectangle, Ellipse, RoundedRectangle };

/// The outline that the shape's element names.
ShapeOutline OutlineOf(const document::Shape& shape);

/// The construction operators ("x y m ... h", ending in a line break) of an outline fitted to a frame whose
/// lower-left corner is (x, y), in PDF points.
std::string OutlinePath(ShapeOutline outline, double x, double y, double width, double height);

}  // namespace standins::engine
