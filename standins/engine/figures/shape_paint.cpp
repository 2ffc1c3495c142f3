#include "standins/engine/figures/shape_paint.h"

#include "standins/document/model/shape.h"
#include "standins/word/shapes/shape_appearance.h"

namespace standins::engine {
namespace {

/// MsoFillType of a solid fill, the only kind the engine paints.
constexpr int32_t kSolidFill = 1;

/// A stated colour (0xRRGGBB) as the engine paints it; none when the file names no colour of
/// its own, such as a theme colour.
std::optional<ShapeColor> ColorOf(const word::StatedColor& stated) {
  if (!stated.rgb) return std::nullopt;
  const uint32_t rgb = *stated.rgb;
  const Rgb color{((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
  return ShapeColor{color, 1.0 - stated.transparency};
}

}  // namespace

ShapePaint PaintOf(const document::Shape& shape) {
  const word::ShapeAppearance appearance = word::AppearanceOf(shape);
  ShapePaint paint;
  paint.outline = OutlineOf(shape);
  if (appearance.fill.visible && appearance.fill.type == kSolidFill)
    paint.fill = ColorOf(appearance.fill.color);
  if (appearance.line.visible && appearance.line.weight > 0) {
    if (const std::optional<ShapeColor> color = ColorOf(appearance.line.color))
      paint.line = ShapeStroke{*color, appearance.line.weight};
  }
  return paint;
}

}  // namespace standins::engine
