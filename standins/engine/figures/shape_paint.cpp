#include "standins/engine/figures/shape_paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "standins/document/model/shape.h"
#include "standins/document/model/theme.h"

namespace standins::engine {
namespace {

/// MsoFillTypes of the fills the engine paints.
constexpr int32_t kSolidFill = 1, kGradientFill = 3;
constexpr double kDegreesPerHalfTurn = 180.0;
/// Opacities closer than this paint alike.
constexpr double kOpacityStep = 0.001;

/// Shadows farther or more blurred than this, in points, are drawn as if this far.
constexpr double kLargestShadowReach = 200.0;

double Bounded(double points) {
  return std::isfinite(points) ? std::clamp(points, 0.0, kLargestShadowReach) : 0.0;
}

/// A shadow that falls `distance` points at `direction` degrees clockwise from the right, with
/// its edge fading over `blur` points; none when it shows nothing.
std::optional<ShapeShadow> ShadowOf(const word::StatedColor& stated, double distance, double direction,
                                    double blur, const document::Theme& theme) {
  distance = Bounded(distance);
  blur = Bounded(blur);
  if (distance <= 0 && blur <= 0) return std::nullopt;
  const std::optional<ShapeColor> color = PaintColor(stated, theme);
  if (!color) return std::nullopt;
  const double radians = (std::isfinite(direction) ? direction : 0) * std::numbers::pi / kDegreesPerHalfTurn;
  return ShapeShadow{*color, distance * std::cos(radians), distance * std::sin(radians), blur};
}

void ReadShadows(const word::ShapeEffects& effects, const document::Theme& theme, ShapePaint& paint) {
  if (effects.outerShadow)
    paint.shadow = ShadowOf(effects.shadowColor, effects.shadowDistance, effects.shadowDirection,
                            effects.shadowBlur, theme);
  if (effects.innerShadow && paint.Filled())
    paint.innerShadow = ShadowOf(effects.innerShadowColor, effects.innerShadowDistance,
                                 effects.innerShadowDirection, effects.innerShadowBlur, theme);
}

/// The gradient in resolved colours; none when it has no stops. A stop whose colour cannot be
/// resolved is left out; a single stop left paints solid.
void ReadGradient(const word::ShapeGradient& stated, const document::Theme& theme, ShapePaint& paint) {
  GradientPaint gradient{{}, stated.angle, stated.path, stated.focus};
  for (const word::GradientStop& stop : stated.stops) {
    const std::optional<ShapeColor> color = PaintColor(stop.color, theme);
    if (color) gradient.stops.push_back({stop.position, color->color, color->opacity});
  }
  if (gradient.stops.empty()) return;
  if (gradient.stops.size() == 1) {
    paint.fill = ShapeColor{gradient.stops.front().color, gradient.stops.front().opacity};
    return;
  }
  paint.gradient = std::move(gradient);
}

}  // namespace

bool GradientPaint::EvenlyOpaque() const {
  return std::all_of(stops.begin(), stops.end(), [&](const Stop& stop) {
    return std::abs(stop.opacity - stops.front().opacity) < kOpacityStep;
  });
}

ShapePaint PaintOf(const document::Shape& shape, const document::Theme& theme) {
  const word::ShapeAppearance appearance = word::AppearanceOf(shape, theme);
  ShapePaint paint;
  if (appearance.fill.visible && appearance.fill.type == kSolidFill)
    paint.fill = PaintColor(appearance.fill.color, theme);
  if (appearance.fill.visible && appearance.fill.type == kGradientFill)
    ReadGradient(appearance.fill.gradient, theme, paint);
  const word::ShapeLine& line = appearance.line;
  if (line.visible && line.weight > 0) {
    if (const std::optional<ShapeColor> color = PaintColor(line.color, theme))
      paint.line = ShapeStroke{*color, line.weight, line.begin, line.end};
  }
  if (!paint.Empty()) ReadShadows(appearance.effects, theme, paint);
  return paint;
}

bool StatesNoPaint(const document::Shape& shape) {
  if (!shape.source) return false;
  if (shape.kind != document::ShapeKind::Shape && shape.kind != document::ShapeKind::TextBox) return false;
  const word::ShapeAppearance appearance = word::AppearanceOf(shape);
  return !appearance.fill.visible && !appearance.line.visible;
}

std::optional<Rgb> StyleTextColorOf(const document::Shape& shape, const document::Theme& theme) {
  if (!shape.source) return std::nullopt;
  const std::optional<word::StatedColor> stated = word::AppearanceOf(shape).textColor;
  if (!stated) return std::nullopt;
  const std::optional<ShapeColor> color = PaintColor(*stated, theme);
  if (!color) return std::nullopt;
  return color->color;
}

}  // namespace standins::engine
