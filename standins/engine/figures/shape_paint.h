// How a drawn shape without a picture is painted: its solid fill, its outline with the arrow
// heads at its ends, and its outer shadow, each in its colour and opacity.
#pragma once

#include <optional>

#include "standins/engine/figures/drawing_color.h"
#include "standins/word/shapes/shape_appearance.h"

namespace standins::document {
class Shape;
struct Theme;
}  // namespace standins::document

namespace standins::engine {

/// The outline: its colour, width in points and the heads at its ends.
struct ShapeStroke {
  ShapeColor paint;
  double width = 0.75;
  word::ArrowHead begin, end;
};

/// A shadow cast by the shape: its colour and how far it falls across and down the page.
struct ShapeShadow {
  ShapeColor paint;
  double across = 0, down = 0;
};

/// What the engine paints of a shape; neither fill nor line when the shape states no visible
/// one that the engine can draw (a gradient, pattern or picture fill, a colour it cannot resolve).
struct ShapePaint {
  std::optional<ShapeColor> fill;
  std::optional<ShapeStroke> line;
  std::optional<ShapeShadow> shadow;
  bool Empty() const { return !fill && !line; }
};

/// The fill, outline and shadow of a shape, from its element, with theme colours from `theme`.
ShapePaint PaintOf(const document::Shape& shape, const document::Theme& theme);

}  // namespace standins::engine
