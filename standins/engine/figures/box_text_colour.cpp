#include "standins/engine/figures/box_text_colour.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "standins/document/model/shape.h"
#include "standins/engine/figures/shape_paint.h"
#include "standins/layout/adapter/automatic_text_colour.h"

namespace standins::engine {
namespace {

constexpr Rgb kWhite{1, 1, 1};

// A colour component from 0 to 1 over the white page, at `opacity`, as a byte.
uint32_t OverWhite(double component, double opacity) {
  const double seen = component * opacity + (1 - opacity);
  return static_cast<uint32_t>(std::lround(std::clamp(seen, 0.0, 1.0) * 255));
}

// The fill as the layout writes colours: red in the low byte.
layout::Color SeenColor(const ShapeColor& fill) {
  return OverWhite(fill.color.red, fill.opacity) | OverWhite(fill.color.green, fill.opacity) << 8 |
         OverWhite(fill.color.blue, fill.opacity) << 16;
}

}  // namespace

std::optional<Rgb> BoxTextColorOf(const document::Shape& shape, const document::Theme& theme) {
  if (std::optional<Rgb> styled = StyleTextColorOf(shape, theme)) return styled;
  if (!shape.source) return std::nullopt;
  const ShapePaint paint = PaintOf(shape, theme);
  if (paint.fill && layout::IsDarkFill(SeenColor(*paint.fill))) return kWhite;
  return std::nullopt;
}

}  // namespace standins::engine
