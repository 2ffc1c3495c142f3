// How a drawn shape without a picture is painted: its solid or gradient fill, its outline with the arrow
// heads at its ends, and its outer and inner shadows, each in its colour and opacity.
#pragma once

#include <optional>
#include <vector>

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

/// A shadow cast by the shape: its colour, how far it falls across and down the page, and the
/// width in points over which its edge fades.
struct ShapeShadow {
  ShapeColor paint;
  double across = 0, down = 0;
  double blur = 0;
};

/// A gradient fill with its colours resolved: each stop's place from 0 to 1, colour and opacity,
/// and the way the colours change.
struct GradientPaint {
  struct Stop {
    double position = 0;
    Rgb color;
    double opacity = 1.0;
  };
  std::vector<Stop> stops;
  double angle = 0;  ///< degrees clockwise from the right
  word::GradientPath path = word::GradientPath::Linear;
  word::GradientFocus focus;

  /// Whether every stop is as opaque as the first, so that one opacity paints the whole fill.
  bool EvenlyOpaque() const;
};

/// What the engine paints of a shape; neither fill nor line when the shape states no visible
/// one that the engine can draw (a pattern or picture fill, a colour it cannot resolve).
struct ShapePaint {
  std::optional<ShapeColor> fill;
  std::optional<GradientPaint> gradient;
  std::optional<ShapeStroke> line;
  std::optional<ShapeShadow> shadow;
  /// A shadow inside the shape's edges, on the side away from which it falls.
  std::optional<ShapeShadow> innerShadow;
  bool Filled() const { return fill || gradient; }
  bool Empty() const { return !Filled() && !line; }
};

/// The fill, outline and shadow of a shape, from its element, with theme colours from `theme`.
ShapePaint PaintOf(const document::Shape& shape, const document::Theme& theme);

/// Whether the shape's element asks for neither a fill nor an outline (`a:noFill` in `a:ln`, a
/// VML stroked="f" filled="f", a text box that states no line): Word draws nothing of it.
bool StatesNoPaint(const document::Shape& shape);

/// The colour of the shape's text where its runs state none, from the shape's style; none when
/// the style gives no colour the theme can resolve.
std::optional<Rgb> StyleTextColorOf(const document::Shape& shape, const document::Theme& theme);

}  // namespace standins::engine
