/*
 * Turns drawing steps into path segments, places them on a page and writes them as PDF operators.
 * The builder appends to the last subpath of the geometry it was given and keeps the current point
 * and the contour's start, which arcs, quadratics and closes rely on. Arcs and quadratics end up
 * as cubics, as PDF has no operator for either. Placed runs before PathOperators, which writes
 * coordinates as they stand.
 */
#include "standins/engine/figures/geometry_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "standins/engine/content/content_stream.h"

namespace standins::engine {
namespace {

/// How far a quarter circle's control points lie from its ends, as a share of the radius.
constexpr double kKappa = 0.5522847498;
/// An arc is drawn as curves of at most a quarter turn each.
constexpr double kQuarterTurn = 90.0;
constexpr double kDegreesPerHalfTurn = 180.0;
constexpr double kFullTurn = 360.0;

double Radians(double degrees) { return degrees * std::numbers::pi / kDegreesPerHalfTurn; }

/// The parameter angle of the ellipse point seen at `degrees` from its centre.
double ParameterAngle(double rx, double ry, double degrees) {
  // The seen angle and the parameter agree on the axes or when rx equals ry, but not elsewhere:
  // with rx 2 and ry 1, 45 degrees gives atan2(2, 1), about 63.4 degrees. The result stays within
  // half a turn of zero.
  const double angle = Radians(degrees);
  return std::atan2(rx * std::sin(angle), ry * std::cos(angle));
}

/// A file's formulas can make any number; a point that is not finite is left out.
bool Finite(PathPoint point) { return std::isfinite(point.x) && std::isfinite(point.y); }

void AppendPoint(std::string& text, PathPoint point) {
  text += NumberText(point.x) + ' ' + NumberText(point.y) + ' ';
}

}  // namespace

// Leaves current_ and start_ alone, so a new subpath needs a Move before its first line or curve.
void PathBuilder::Begin(bool filled, bool stroked) {
  SubPath path;
  path.filled = filled;
  path.stroked = stroked;
  geometry_.paths.push_back(std::move(path));
}

SubPath& PathBuilder::Current() {
  if (geometry_.paths.empty()) Begin();
  return geometry_.paths.back();
}

void PathBuilder::Move(PathPoint to) {
  if (!Finite(to)) return;
  Current().segments.push_back({PathSegment::Kind::Move, {}, {}, to});
  current_ = start_ = to;
}

void PathBuilder::Line(PathPoint to) {
  if (!Finite(to)) return;
  Current().segments.push_back({PathSegment::Kind::Line, {}, {}, to});
  current_ = to;
}

void PathBuilder::Cubic(PathPoint control1, PathPoint control2, PathPoint to) {
  if (!Finite(control1) || !Finite(control2) || !Finite(to)) return;
  Current().segments.push_back({PathSegment::Kind::Cubic, control1, control2, to});
  current_ = to;
}

void PathBuilder::Quadratic(PathPoint control, PathPoint to) {
  // The cubic through the same points: its controls lie two thirds of the way to the quadratic's.
  constexpr double kTwoThirds = 2.0 / 3.0;
  const PathPoint from = current_;
  Cubic({from.x + kTwoThirds * (control.x - from.x), from.y + kTwoThirds * (control.y - from.y)},
        {to.x + kTwoThirds * (control.x - to.x), to.y + kTwoThirds * (control.y - to.y)}, to);
}

void PathBuilder::Arc(double rx, double ry, double startDegrees, double sweepDegrees) {
  // Written as a negated test so that NaN radii fail it too. A skipped arc leaves current_
  // unmoved.
  if (!(rx > 0 && ry > 0 && std::isfinite(rx) && std::isfinite(ry) && std::isfinite(startDegrees) &&
        std::isfinite(sweepDegrees)) ||
      sweepDegrees == 0)
    return;
  // More than a full turn draws nothing more.
  sweepDegrees = std::clamp(sweepDegrees, -kFullTurn, kFullTurn);
  const double start = ParameterAngle(rx, ry, startDegrees);
  // On a circle, 90 degrees on from 180 starts at pi but comes out here as -pi/2; the loop below
  // adds a turn to make it 3pi/2.
  double end = ParameterAngle(rx, ry, startDegrees + sweepDegrees);
  // The parameter turns the same way and about as far as the sweep.
  const double sweep = Radians(sweepDegrees);
  while (sweep > 0 && end < start) end += 2 * std::numbers::pi;
  while (sweep < 0 && end > start) end -= 2 * std::numbers::pi;
  // After a full turn both ends have the same angle, which the loops cannot tell from no turn at
  // all, so the end comes from the sweep.
  if (std::abs(sweep) >= 2 * std::numbers::pi - 1e-9) end = start + sweep;
  // Worked back from the current point: at (10, 0), with radii of 10 and a start of 270 degrees,
  // the centre is (10, 10).
  const PathPoint centre{current_.x - rx * std::cos(start), current_.y - ry * std::sin(start)};
  // The small allowance keeps a quarter turn from being split in two by rounding. At least one
  // piece is kept, so the step never divides by zero.
  const int pieces =
      std::max(1, static_cast<int>(std::ceil(std::abs(end - start) / Radians(kQuarterTurn) - 1e-9)));
  const double step = (end - start) / pieces;
  // For a quarter turn this is about 0.5523, the same share as kKappa. A backward step makes it
  // negative, which turns the tangents round.
  const double handle = 4.0 / 3.0 * std::tan(step / 4);
  for (int i = 0; i < pieces; ++i) {
    const double a = start + i * step, b = a + step;
    const PathPoint from{centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)};
    const PathPoint to{centre.x + rx * std::cos(b), centre.y + ry * std::sin(b)};
    Cubic({from.x - handle * rx * std::sin(a), from.y + handle * ry * std::cos(a)},
          {to.x + handle * rx * std::sin(b), to.y - handle * ry * std::cos(b)}, to);
  }
}

void PathBuilder::Close() {
  Current().segments.push_back({PathSegment::Kind::Close, {}, {}, start_});
  current_ = start_;
}

void PathBuilder::Polygon(const std::vector<PathPoint>& corners) {
  if (corners.empty()) return;
  Begin();
  Move(corners.front());
  for (size_t i = 1; i < corners.size(); ++i) Line(corners[i]);
  Close();
}

void PathBuilder::Ellipse(double x, double y, double width, double height) {
  const double rx = width / 2, ry = height / 2;
  const double cx = x + rx, cy = y + ry, kx = rx * kKappa, ky = ry * kKappa;
  Begin();
  Move({cx + rx, cy});
  Cubic({cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry});
  Cubic({cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy});
  Cubic({cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry});
  Cubic({cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy});
  Close();
}

PathPoint PathPlacement::ToPage(PathPoint point) const {
  // A space without width or height gives a share of 0 instead of a division by zero.
  const double u = spaceWidth > 0 ? point.x / spaceWidth : 0;
  const double v = spaceHeight > 0 ? point.y / spaceHeight : 0;
  const double across = flipHorizontal ? 1 - u : u;
  const double down = flipVertical ? 1 - v : v;
  // PDF's y runs upwards from the frame's lower edge.
  return {x + across * width, y + (1 - down) * height};
}

SubPath Placed(const SubPath& path, const PathPlacement& placement) {
  SubPath placed = path;
  for (PathSegment& segment : placed.segments) {
    segment.control1 = placement.ToPage(segment.control1);
    segment.control2 = placement.ToPage(segment.control2);
    segment.to = placement.ToPage(segment.to);
  }
  return placed;
}

std::string PathOperators(const SubPath& path) {
  std::string text;
  for (const PathSegment& segment : path.segments) {
    switch (segment.kind) {
      case PathSegment::Kind::Move:
        AppendPoint(text, segment.to);
        text += "m ";
        break;
      case PathSegment::Kind::Line:
        AppendPoint(text, segment.to);
        text += "l ";
        break;
      case PathSegment::Kind::Cubic:
        AppendPoint(text, segment.control1);
        AppendPoint(text, segment.control2);
        AppendPoint(text, segment.to);
        text += "c ";
        break;
      case PathSegment::Kind::Close:
        text += "h ";
        break;
    }
  }
  // Operators end in a space, and the last one becomes the line break. An empty path stays empty,
  // since back() needs at least one character.
  if (!text.empty()) text.back() = '\n';
  return text;
}

}  // namespace standins::engine
