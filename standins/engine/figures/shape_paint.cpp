#include "standins/engine/figures/shape_paint.h"

#include <cmath>
#include <numbers>

#include "standins/document/model/shape.h"
#include "standins/document/model/theme.h"

namespace standins::engine {
namespace {

/// MsoFillType of a solid fill, the only kind the engine paints.
constexpr int32_t kSolidFill = 1;
constexpr double kDegreesPerHalfTurn = 180.0;

std::optional<ShapeShadow> ShadowOf(const word::ShapeEffects& effects, const document::Theme& theme) {
  if (!effects.outerShadow || effects.shadowDistance <= 0) return std::nullopt;
  const std::optional<ShapeColor> color = PaintColor(effects.shadowColor, theme);
  if (!color) return std::nullopt;
  const double radians = effects.shadowDirection * std::numbers::pi / kDegreesPerHalfTurn;
  return ShapeShadow{*color, effects.shadowDistance * std::cos(radians),
                     effects.shadowDistance * std::sin(radians)};
}

}  // namespace

ShapePaint PaintOf(const document::Shape& shape, const document::Theme& theme) {
  const word::ShapeAppearance appearance = word::AppearanceOf(shape);
  ShapePaint paint;
  if (appearance.fill.visible && appearance.fill.type == kSolidFill)
    paint.fill = PaintColor(appearance.fill.color, theme);
  const word::ShapeLine& line = appearance.line;
  if (line.visible && line.weight > 0) {
    if (const std::optional<ShapeColor> color = PaintColor(line.color, theme))
      paint.line = ShapeStroke{*color, line.weight, line.begin, line.end};
  }
  if (!paint.Empty()) paint.shadow = ShadowOf(appearance.effects, theme);
  return paint;
}

}  // namespace standins::engine
