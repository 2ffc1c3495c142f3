#include "standins/layout/floats/float_placement.h"

#include <algorithm>

namespace standins::layout {
namespace {

// Beside an object, a line needs at least this much room, or it goes below the object.
constexpr double kNarrowestLine = 36;
// How far a line is moved down at a time when it finds no room.
constexpr double kDropStep = 1;

double Aligned(FloatAlign align, double offset, double start, double extent, double size) {
  switch (align) {
    case FloatAlign::Start:
      return start;
    case FloatAlign::Center:
      return start + (extent - size) / 2;
    case FloatAlign::End:
      return start + extent - size;
    case FloatAlign::Offset:
      break;
  }
  return start + offset;
}

double HorizontalPosition(const FloatObject& object, const FloatReference& reference) {
  const PageGeometry& page = *reference.page;
  switch (object.horizontalFrom) {
    case HorizontalFrom::Page:
      return Aligned(object.horizontalAlign, object.horizontalOffset, 0, page.width, object.width);
    case HorizontalFrom::Margin:
      return Aligned(object.horizontalAlign, object.horizontalOffset, page.marginLeft, page.TextWidth(),
                     object.width);
    case HorizontalFrom::Column:
      break;
  }
  return Aligned(object.horizontalAlign, object.horizontalOffset, reference.columnX, reference.columnWidth,
                 object.width);
}

double VerticalPosition(const FloatObject& object, const FloatReference& reference) {
  const PageGeometry& page = *reference.page;
  switch (object.verticalFrom) {
    case VerticalFrom::Page:
      return Aligned(object.verticalAlign, object.verticalOffset, 0, page.height, object.height);
    case VerticalFrom::Margin:
      return Aligned(object.verticalAlign, object.verticalOffset, page.marginTop,
                     page.height - page.marginTop - page.marginBottom, object.height);
    case VerticalFrom::Paragraph:
    case VerticalFrom::Line:
      break;
  }
  return reference.paragraphTop + object.verticalOffset;
}

// The free stretch of [start, end) beside `area`, the wider side.
std::pair<double, double> WiderSide(double start, double end, const Rect& area) {
  const double leftEnd = std::min(end, area.x);
  const double rightStart = std::max(start, area.Right());
  const double left = leftEnd - start;
  const double right = end - rightStart;
  if (left >= right) return {start, std::max(start, leftEnd)};
  return {rightStart, end};
}

}  // namespace

Rect PlaceFloat(const FloatObject& object, const FloatReference& reference) {
  Rect frame{HorizontalPosition(object, reference), VerticalPosition(object, reference), object.width,
             object.height};
  const PageGeometry& page = *reference.page;
  frame.x = std::clamp(frame.x, 0.0, std::max(0.0, page.width - frame.width));
  frame.y = std::clamp(frame.y, 0.0, std::max(0.0, page.height - frame.height));
  return frame;
}

std::vector<Exclusion> ExclusionsOf(const FloatObject& object, const Rect& frame) {
  if (object.wrap == WrapMode::InFrontOfText || object.wrap == WrapMode::BehindText) return {};
  const double d = object.distance;
  Exclusion exclusion{Rect{frame.x - d, frame.y - d, frame.width + 2 * d, frame.height + 2 * d},
                      object.wrap == WrapMode::TopAndBottom};
  return {exclusion};
}

bool ExclusionFrames::AnyAcross(const std::vector<Exclusion>& exclusions, double top, double height) {
  return std::any_of(exclusions.begin(), exclusions.end(), [&](const Exclusion& exclusion) {
    return exclusion.area.y < top + height && top < exclusion.area.Bottom();
  });
}

LineFrame ExclusionFrames::FrameAt(double top, double height, const LineFrame& normal) const {
  double drop = 0;
  // Each step either finds room or moves below the lowest exclusion, so the loop ends.
  for (;;) {
    double start = boxX_ + normal.start;
    double end = start + normal.width;
    bool blocked = false;
    const double lineTop = top_ + top + drop;
    double below = lineTop;
    for (const Exclusion& exclusion : exclusions_) {
      if (!(exclusion.area.y < lineTop + height && lineTop < exclusion.area.Bottom())) continue;
      if (exclusion.area.Right() <= start || exclusion.area.x >= end) continue;
      below = std::max(below, exclusion.area.Bottom());
      if (exclusion.fullWidth) {
        blocked = true;
        continue;
      }
      std::tie(start, end) = WiderSide(start, end, exclusion.area);
    }
    if (!blocked && end - start >= std::min(kNarrowestLine, normal.width)) {
      return LineFrame{start - boxX_, end - start, drop};
    }
    drop = std::max(drop + kDropStep, below - top_ - top);
  }
}

}  // namespace standins::layout
