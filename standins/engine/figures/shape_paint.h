// How a drawn shape without a picture is painted: its solid fill and its outline as the shape's
// element states them, each with its opacity.
#pragma once

#include <optional>

#include "standins/engine/content/content_stream.h"
#include "standins/engine/figures/shape_outline.h"

namespace standins::document {
class Shape;
}  // namespace standins::document

namespace standins::engine {

/// One paint of a shape: its colour and how opaque it is (1 opaque, 0 invisible).
struct ShapeColor {
  Rgb color;
  double opacity = 1.0;
};

/// The outline: its colour and width in points.
struct ShapeStroke {
  ShapeColor paint;
  double width = 0.75;
};

/// What the engine paints of a shape; neither part when the shape states no visible one that
/// the engine can draw (a gradient, pattern or picture fill, a theme colour).
struct ShapePaint {
  ShapeOutline outline = ShapeOutline::Rectangle;
  std::optional<ShapeColor> fill;
  std::optional<ShapeStroke> line;
  bool Empty() const { return !fill && !line; }
};

/// The geometry, fill and outline of a shape, from its element.
ShapePaint PaintOf(const document::Shape& shape);

}  // namespace standins::engine
