#include "standins/layout/floats/float_placement.h"

#include <algorithm>
#include <optional>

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

/// A stretch of the page along one axis, from `start` for `extent` points.
struct Span {
  double start = 0, extent = 0;
};

double TextHeight(const PageGeometry& page) { return page.height - page.marginTop - page.marginBottom; }

Span HorizontalReference(HorizontalFrom from, const FloatReference& reference) {
  const PageGeometry& page = *reference.page;
  switch (from) {
    case HorizontalFrom::Page:
      return {0, page.width};
    case HorizontalFrom::Margin:
      return {page.marginLeft, page.TextWidth()};
    case HorizontalFrom::LeftMargin:
      return {0, page.marginLeft};
    case HorizontalFrom::RightMargin:
      return {page.width - page.marginRight, page.marginRight};
    case HorizontalFrom::Column:
      break;
  }
  return {reference.columnX, reference.columnWidth};
}

Span VerticalReference(VerticalFrom from, const FloatReference& reference) {
  const PageGeometry& page = *reference.page;
  switch (from) {
    case VerticalFrom::Page:
      return {0, page.height};
    case VerticalFrom::Margin:
      return {page.marginTop, TextHeight(page)};
    case VerticalFrom::TopMargin:
      return {0, page.marginTop};
    case VerticalFrom::BottomMargin:
      return {page.height - page.marginBottom, page.marginBottom};
    case VerticalFrom::Paragraph:
    case VerticalFrom::Line:
      break;
  }
  // From a paragraph, a share is one of the page's height.
  return {reference.paragraphTop, page.height};
}

/// The length of the area that a size share refers to, across the page or, with `vertical`, down it.
double ShareArea(ExtentFrom from, bool vertical, const PageGeometry& page) {
  switch (from) {
    case ExtentFrom::Page:
      return vertical ? page.height : page.width;
    case ExtentFrom::LeftMargin:
      return page.marginLeft;
    case ExtentFrom::RightMargin:
      return page.marginRight;
    case ExtentFrom::TopMargin:
      return page.marginTop;
    case ExtentFrom::BottomMargin:
      return page.marginBottom;
    case ExtentFrom::Margin:
      break;
  }
  return vertical ? TextHeight(page) : page.TextWidth();
}

/// The object's width, or its height with `vertical`: its share of the page where it has one.
double ExtentOf(const std::optional<ExtentShare>& share, double stated, bool vertical,
                const PageGeometry& page) {
  return share ? share->fraction * ShareArea(share->from, vertical, page) : stated;
}

double Positioned(FloatAlign align, double offset, std::optional<double> share, const Span& area,
                  double size) {
  return Aligned(align, share ? *share * area.extent : offset, area.start, area.extent, size);
}

double HorizontalPosition(const FloatObject& object, const FloatReference& reference, double width) {
  return Positioned(object.horizontalAlign, object.horizontalOffset, object.horizontalShare,
                    HorizontalReference(object.horizontalFrom, reference), width);
}

double VerticalPosition(const FloatObject& object, const FloatReference& reference, double height) {
  // Against a paragraph or a line only the offset counts.
  const bool aligned =
      object.verticalFrom == VerticalFrom::Page || object.verticalFrom == VerticalFrom::Margin;
  return Positioned(aligned ? object.verticalAlign : FloatAlign::Offset, object.verticalOffset,
                    object.verticalShare, VerticalReference(object.verticalFrom, reference), height);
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
  const PageGeometry& page = *reference.page;
  const double width = ExtentOf(object.widthShare, object.width, false, page);
  const double height = ExtentOf(object.heightShare, object.height, true, page);
  Rect frame{HorizontalPosition(object, reference, width), VerticalPosition(object, reference, height), width,
             height};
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
