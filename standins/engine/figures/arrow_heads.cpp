#include "standins/engine/figures/arrow_heads.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "standins/word/shapes/shape_appearance.h"

namespace standins::engine {
namespace {

/// A head's width and length as multiples of the line's width, small to large; a thin line still
/// gets a head that shows.
constexpr std::array<double, 3> kSizeFactors = {2.0, 3.0, 5.0};
constexpr double kNarrowestLine = 2.0;
/// A stealth head's notch lies this share of its length back from the tip.
constexpr double kStealthNotch = 0.6;

double Factor(int32_t size) { return kSizeFactors[static_cast<size_t>(std::clamp(size, 0, 2))]; }

/// Maps head coordinates (along the line back from the tip, across it) to the page.
struct HeadFrame {
  PathPoint tip, back, side;  // back and side are unit vectors
  PathPoint At(double along, double across) const {
    return {tip.x + back.x * along + side.x * across, tip.y + back.y * along + side.y * across};
  }
};

std::string Points(const HeadFrame& frame, std::initializer_list<std::array<double, 2>> corners, bool close) {
  GeometryPath geometry;
  PathBuilder builder(geometry);
  builder.Begin();
  bool first = true;
  for (const auto& [along, across] : corners) {
    const PathPoint point = frame.At(along, across);
    first ? builder.Move(point) : builder.Line(point);
    first = false;
  }
  if (close) builder.Close();
  return PathOperators(geometry.paths.front());
}

std::string OvalAt(const HeadFrame& frame, double length, double width) {
  GeometryPath geometry;
  PathBuilder builder(geometry);
  // Axis-aligned: an oval head is drawn as a circle-like ellipse about the tip.
  builder.Ellipse(frame.tip.x - length / 2, frame.tip.y - width / 2, length, width);
  return PathOperators(geometry.paths.front());
}

}  // namespace

ArrowShape ArrowHeadAt(const word::ArrowHead& head, PathPoint tip, PathPoint from, double lineWidth) {
  const double dx = from.x - tip.x, dy = from.y - tip.y, distance = std::hypot(dx, dy);
  if (head.type == "none" || distance <= 0) return {};
  const HeadFrame frame{tip, {dx / distance, dy / distance}, {-dy / distance, dx / distance}};
  const double line = std::max(lineWidth, kNarrowestLine);
  const double length = line * Factor(head.length), half = line * Factor(head.width) / 2;
  if (head.type == "triangle") return {Points(frame, {{0, 0}, {length, half}, {length, -half}}, true)};
  if (head.type == "stealth")
    return {Points(frame, {{0, 0}, {length, half}, {length * kStealthNotch, 0}, {length, -half}}, true)};
  if (head.type == "diamond")
    return {Points(frame, {{-length / 2, 0}, {0, half}, {length / 2, 0}, {0, -half}}, true)};
  if (head.type == "arrow") return {Points(frame, {{length, half}, {0, 0}, {length, -half}}, false), false};
  if (head.type == "oval") return {OvalAt(frame, length, 2 * half)};
  return {};
}

PathEnds EndsOf(const SubPath& path) {
  PathEnds ends;
  const std::vector<PathSegment>& steps = path.segments;
  if (steps.size() < 2) return ends;
  ends.start = steps[0].to;
  const PathSegment& second = steps[1];
  ends.afterStart = second.kind == PathSegment::Kind::Cubic ? second.control1 : second.to;
  const PathSegment& last = steps.back();
  ends.end = last.to;
  ends.beforeEnd = last.kind == PathSegment::Kind::Cubic ? last.control2 : steps[steps.size() - 2].to;
  return ends;
}

}  // namespace standins::engine
