// How a shape looks, as its DrawingML or VML element states it: fill, outline, effects,
// rotation and the inner margins of its text.
#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace standins::document {
class Shape;
struct Theme;
}  // namespace standins::document

namespace standins::word {

/// A change DrawingML makes to a colour ("lumMod", "shade", ...), with its value in 100000ths.
struct ColorModifier {
  std::string name;
  double value = 0.0;
};

/// A colour the file gives (0xRRGGBB) with its transparency from 0 (opaque) to 1. A theme colour
/// has no `rgb` but its scheme name ("accent1", "tx1", ...); either may carry modifiers.
struct StatedColor {
  std::optional<uint32_t> rgb;
  double transparency = 0.0;
  std::string scheme;
  std::vector<ColorModifier> modifiers;
};

/// The colour of a fill, line or style reference (the element that holds a:srgbClr, a:sysClr,
/// a:prstClr or a:schemeClr): its value or scheme name, its alpha and its other modifiers.
StatedColor DrawingColorIn(const pugi::xml_node& holder);

/// One colour of a gradient and where along the gradient it stands, from 0 to 1.
struct GradientStop {
  double position = 0;
  StatedColor color;
};

/// How a gradient's colours spread: along a line, in circles or in rectangles around its focus.
enum class GradientPath : uint8_t { Linear, Circle, Rectangle };

/// Where a gradient that spreads outwards starts: a rectangle given by how far in from each edge
/// of the shape it lies, as shares of the shape's width and height. The shape's centre unless
/// the file says otherwise.
struct GradientFocus {
  double left = 0.5, top = 0.5, right = 0.5, bottom = 0.5;
};

/// A gradient's colours in order and the way they change: along a line at `angle` degrees
/// clockwise from the right, or outwards from its focus (the first stop) to the shape's edges.
struct ShapeGradient {
  std::vector<GradientStop> stops;
  double angle = 0;
  GradientPath path = GradientPath::Linear;
  GradientFocus focus;
};

/// The inside of a shape. A shape the file gives no fill has none.
struct ShapeFill {
  bool visible = false;
  int32_t type = 1;  ///< MsoFillType; solid for a shape without a fill
  StatedColor color;
  ShapeGradient gradient;  ///< for a gradient fill
};

/// An arrow head at one end of a line: its kind ("none", "triangle", "stealth", "arrow",
/// "diamond", "oval") and its width and length (0 small, 1 medium, 2 large).
struct ArrowHead {
  std::string type = "none";
  int32_t width = 1, length = 1;
};

/// The outline of a shape. A shape the file gives no outline has none.
struct ShapeLine {
  ArrowHead begin, end;  ///< at the path's start (DrawingML's headEnd) and its end (tailEnd)
  bool visible = false;
  double weight = 0.75;   ///< points; Word's default width of a new line
  int32_t dashStyle = 1;  ///< MsoLineDashStyle: solid
  int32_t style = 1;      ///< MsoLineStyle: single
  StatedColor color;
};

/// The effects that a tagged text box cannot keep.
struct ShapeEffects {
  bool shadow = false, reflection = false, threeD = false;
  double shadowTransparency = 0.0;  ///< 0 (opaque) to 1, from the shadow's colour
  /// An outer shadow: how far it falls (points), which way (degrees clockwise from the right)
  /// and in what colour.
  bool outerShadow = false;
  double shadowDistance = 0.0, shadowDirection = 0.0;
  StatedColor shadowColor;
  double shadowBlur = 0.0;  ///< points over which the outer shadow's edge fades
  /// A shadow cast inside the shape's edges, described as the outer one.
  bool innerShadow = false;
  double innerShadowDistance = 0.0, innerShadowDirection = 0.0, innerShadowBlur = 0.0;
  StatedColor innerShadowColor;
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
  /// The colour of the shape's text where its runs state none: its style's font reference
  /// (wps:style's a:fontRef), if that gives one.
  std::optional<StatedColor> textColor;
};

/// The VML element of a shape: `source` itself where it is one (a member of a group), else the
/// first one with a style inside it (a free-standing shape's w:pict).
pugi::xml_node VmlShapeElement(const pugi::xml_node& source);

/// Reads the looks of a shape from its element; its style references give it a fill, line or
/// effects only in the reference's colour.
ShapeAppearance AppearanceOf(const document::Shape& shape);
/// The same, with the fill, line and effect styles of `theme` that the style references name.
ShapeAppearance AppearanceOf(const document::Shape& shape, const document::Theme& theme);

/// Writes the shape's outline into its element (solid, in its colour and transparency).
void WriteLine(document::Shape& shape, const ShapeLine& line);

/// Writes the shape's fill into its element: none, or solid in its colour and transparency.
void WriteFill(document::Shape& shape, const ShapeFill& fill);

/// Writes the transparency of the shape's shadow colour; nothing for a shape without a shadow.
void WriteShadowTransparency(document::Shape& shape, double transparency);

}  // namespace standins::word
