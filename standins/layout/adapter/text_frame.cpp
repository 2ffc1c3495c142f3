/*
 * Turns a paragraph's frame properties into a float placement plus a rule for the frame's height.
 * Lengths come in twips and leave in points, with absent ones as zero, so whether a height was
 * given at all is passed on separately to choose the rule.
 */
#include "standins/layout/adapter/text_frame.h"

#include <string_view>

#include "standins/layout/adapter/float_anchors.h"

namespace standins::layout {
namespace {

constexpr double kPointsPerTwip = 1.0 / 20;

double Points(const std::optional<int32_t>& twips) { return twips.value_or(0) * kPointsPerTwip; }

WrapMode WrapOf(std::string_view wrap) {
  if (wrap == "notBeside" || wrap == "none") return WrapMode::TopAndBottom;
  if (wrap == "through") return WrapMode::InFrontOfText;
  return WrapMode::Square;
}

// A height without a rule is a minimum, while an explicit rule other than "exact" or "atLeast"
// gives Auto even when a height is present.
FrameHeight HeightRuleOf(std::string_view rule, bool heightGiven) {
  if (rule == "exact") return FrameHeight::Exact;
  if (rule == "atLeast" || (rule.empty() && heightGiven)) return FrameHeight::AtLeast;
  return FrameHeight::Auto;
}

}  // namespace

std::optional<ParagraphFrame> TextFrameOf(const document::HeapOptional<document::Frame>& frame) {
  // The test for a missing frame must come first, since the drop cap is read through it.
  if (!frame || !frame->dropCap.empty()) return std::nullopt;
  ParagraphFrame out;
  FloatObject& placement = out.placement;
  placement.width = Points(frame->width);
  placement.height = Points(frame->height);
  placement.horizontalFrom = HorizontalFromOf(frame->horizontalAnchor);
  placement.horizontalAlign = HorizontalAlignOf(frame->xAlign);
  placement.horizontalOffset = Points(frame->x);
  placement.verticalFrom = VerticalFromOf(frame->verticalAnchor);
  placement.verticalAlign = VerticalAlignOf(frame->yAlign);
  placement.verticalOffset = Points(frame->y);
  placement.wrap = WrapOf(frame->wrap);
  placement.distance = Points(frame->horizontalSpace);
  out.heightRule = HeightRuleOf(frame->heightRule, frame->height.has_value());
  return out;
}

}  // namespace standins::layout
