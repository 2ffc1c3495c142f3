// How a shape looks, as its DrawingML or VML element states it: fill, outline, effects,
// rotation and the inner margins of its text.
#pragma once

#include <cstdint>
#include <optional>

namespace standins::document {
class Shape;
}

namespace standins::word {

/// A colour the file gives (0xRRGGBB) with its transparency from 0 (opaque) to 1.
struct StatedColor {
  std::optional<uint32_t> rgb;
  double transparency = 0.0;
};

/// The inside of a shape. A shape the file gives no fill has none.
struct ShapeFill {
  bool visible = false;
  int32_t type = 1;  ///< MsoFillType; solid for a shape without a fill
  StatedColor color;
};

/// The outline of a shape. A shape the file gives no outline has none.
struct ShapeLine {
  bool visible = false;
  double weight = 0.75;   ///< points; Word's default width of a new line
  int32_t dashStyle = 1;  ///< MsoLineDashStyle: solid
  int32_t style = 1;      ///< MsoLineStyle: single
  StatedColor color;
};

/// The effects that a tagged text box cannot keep.
struct ShapeEffects {
  bool shadow = false, reflection = false, threeD = false;
  double shadowTransparency = 0.0;                ///< 0 (opaque) to 1, from the shadow's colour
  double glowRadius = 0.0, softEdgeRadius = 0.0;  ///< points
};

/// The inner margins of a shape's text, in points (Word's defaults unless the file says).
struct TextInsets {
  double left = 7.2, top = 3.6, right = 7.2, bottom = 3.6;
};

/// All that the shape's element says about its looks.
struct ShapeAppearance {
  ShapeFill fill;
  ShapeLine line;
  ShapeEffects effects;
  double rotation = 0.0;  ///< degrees clockwise
  TextInsets insets;
};

/// Reads the looks of a shape from its element.
ShapeAppearance AppearanceOf(const document::Shape& shape);

/// Writes the shape's outline into its element (solid, in its colour and transparency).
void WriteLine(document::Shape& shape, const ShapeLine& line);

/// Writes the shape's fill into its element: none, or solid in its colour and transparency.
void WriteFill(document::Shape& shape, const ShapeFill& fill);

/// Writes the transparency of the shape's shadow colour; nothing for a shape without a shadow.
void WriteShadowTransparency(document::Shape& shape, double transparency);

}  // namespace standins::word
