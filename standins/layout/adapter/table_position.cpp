/*
 * Translates a floating table's anchors, alignments and offsets into the placement form that
 * floats use, and yields nothing for a table that does not float.
 */
#include "standins/layout/adapter/table_position.h"

#include "standins/layout/adapter/float_anchors.h"

namespace standins::layout {
namespace {

constexpr double kPointsPerTwip = 1.0 / 20;

double Points(const std::optional<int32_t>& twips) { return twips.value_or(0) * kPointsPerTwip; }

}  // namespace

std::optional<FloatObject> TablePlacementOf(const document::TableProperties& properties) {
  if (!properties.floating) return std::nullopt;
  const document::TablePosition& position = properties.position;
  FloatObject placement;
  placement.horizontalFrom = HorizontalFromOf(position.horizontalAnchor);
  placement.horizontalAlign = HorizontalAlignOf(position.xAlign);
  // An absent offset counts as zero, and 720 twips become 36 points. Alignment and offset are both
  // handed on; no choice between them is made here.
  placement.horizontalOffset = Points(position.x);
  placement.verticalFrom = VerticalFromOf(position.verticalAnchor);
  placement.verticalAlign = VerticalAlignOf(position.yAlign);
  placement.verticalOffset = Points(position.y);
  placement.wrap = WrapMode::TopAndBottom;
  return placement;
}

}  // namespace standins::layout
