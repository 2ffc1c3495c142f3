#include "standins/engine/figures/preset_geometry.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace standins::engine {
namespace {

/// Adjust values are in 100000ths: of the shorter side, of the width, or of the height.
constexpr double kWhole = 100000.0;
/// Five points of a star, each a fifth of a turn on.
constexpr int kStarPoints = 5;
constexpr double kDegreesPerTurn = 360.0;

/// What a preset builder is given: the frame's size and the shape's adjust values.
struct Frame {
  double w, h;
  const Adjustments& adjustments;
  double Shorter() const { return std::min(w, h); }
  /// An adjust value as a share (0..1 for 0..100000), `fallback` when the shape states none.
  double Share(std::string_view name, double fallback, double most = kWhole) const {
    const auto found = adjustments.find(name);
    const double value = found != adjustments.end() ? found->second : fallback;
    return std::clamp(value, 0.0, most) / kWhole;
  }
};

using Builder = std::function<void(const Frame&, PathBuilder&)>;

void Rectangle(const Frame& f, PathBuilder& path) { path.Polygon({{0, 0}, {f.w, 0}, {f.w, f.h}, {0, f.h}}); }

void RoundedRectangle(const Frame& f, PathBuilder& path) {
  const double r = f.Shorter() * f.Share("adj", 16667, 50000);
  path.Begin();
  path.Move({r, 0});
  path.Line({f.w - r, 0});
  path.Arc(r, r, 270, 90);
  path.Line({f.w, f.h - r});
  path.Arc(r, r, 0, 90);
  path.Line({r, f.h});
  path.Arc(r, r, 90, 90);
  path.Line({0, r});
  path.Arc(r, r, 180, 90);
  path.Close();
}

void Ellipse(const Frame& f, PathBuilder& path) { path.Ellipse(0, 0, f.w, f.h); }

void Triangle(const Frame& f, PathBuilder& path) {
  path.Polygon({{f.w * f.Share("adj", 50000), 0}, {f.w, f.h}, {0, f.h}});
}

void RightTriangle(const Frame& f, PathBuilder& path) { path.Polygon({{0, 0}, {f.w, f.h}, {0, f.h}}); }

void Diamond(const Frame& f, PathBuilder& path) {
  path.Polygon({{f.w / 2, 0}, {f.w, f.h / 2}, {f.w / 2, f.h}, {0, f.h / 2}});
}

void Parallelogram(const Frame& f, PathBuilder& path) {
  const double x = std::min(f.w, f.Shorter() * f.Share("adj", 25000, kWhole * f.w / f.Shorter()));
  path.Polygon({{x, 0}, {f.w, 0}, {f.w - x, f.h}, {0, f.h}});
}

void Trapezoid(const Frame& f, PathBuilder& path) {
  const double x = std::min(f.w / 2, f.Shorter() * f.Share("adj", 25000, kWhole * f.w / f.Shorter()));
  path.Polygon({{0, f.h}, {x, 0}, {f.w - x, 0}, {f.w, f.h}});
}

/// Corners on the ellipse inscribed in the frame, the first at the top, going clockwise.
std::vector<PathPoint> RegularCorners(const Frame& f, int count, double radiusShare, double turnDegrees) {
  std::vector<PathPoint> corners;
  for (int i = 0; i < count; ++i) {
    const double angle = (turnDegrees + i * kDegreesPerTurn / count - 90) * std::numbers::pi / 180;
    corners.push_back({f.w / 2 + radiusShare * f.w / 2 * std::cos(angle),
                       f.h / 2 + radiusShare * f.h / 2 * std::sin(angle)});
  }
  return corners;
}

/// A regular pentagon stretched to touch all four sides of its frame: its shoulders lie at this
/// share of the height, its feet this share of the width in from the sides.
void Pentagon(const Frame& f, PathBuilder& path) {
  constexpr double kShoulder = 0.38197, kFoot = 0.19098;
  path.Polygon({{0, f.h * kShoulder},
                {f.w / 2, 0},
                {f.w, f.h * kShoulder},
                {f.w * (1 - kFoot), f.h},
                {f.w * kFoot, f.h}});
}

void Hexagon(const Frame& f, PathBuilder& path) {
  const double x = std::min(f.w / 2, f.Shorter() * f.Share("adj", 25000, kWhole * f.w / f.Shorter()));
  path.Polygon({{0, f.h / 2}, {x, 0}, {f.w - x, 0}, {f.w, f.h / 2}, {f.w - x, f.h}, {x, f.h}});
}

void Octagon(const Frame& f, PathBuilder& path) {
  const double d = f.Shorter() * f.Share("adj", 29289, 50000);
  path.Polygon(
      {{d, 0}, {f.w - d, 0}, {f.w, d}, {f.w, f.h - d}, {f.w - d, f.h}, {d, f.h}, {0, f.h - d}, {0, d}});
}

void FivePointedStar(const Frame& f, PathBuilder& path) {
  // The inner corners lie at adj / 50000 of the outer radius.
  const double inner = f.Share("adj", 19098, 50000) * 2;
  const std::vector<PathPoint> outer = RegularCorners(f, kStarPoints, 1, 0);
  const std::vector<PathPoint> between = RegularCorners(f, kStarPoints, inner, kDegreesPerTurn / 10);
  std::vector<PathPoint> corners;
  for (int i = 0; i < kStarPoints; ++i) {
    corners.push_back(outer[i]);
    corners.push_back(between[i]);
  }
  path.Polygon(corners);
}

void Plus(const Frame& f, PathBuilder& path) {
  const double d = f.Shorter() * f.Share("adj", 25000, 50000);
  path.Polygon({{d, 0},
                {f.w - d, 0},
                {f.w - d, d},
                {f.w, d},
                {f.w, f.h - d},
                {f.w - d, f.h - d},
                {f.w - d, f.h},
                {d, f.h},
                {d, f.h - d},
                {0, f.h - d},
                {0, d},
                {d, d}});
}

/// A block arrow pointing along `length` (the frame's width when it points left or right):
/// adj1 is the shaft's share of the breadth, adj2 the head's length as a share of the shorter side.
std::vector<PathPoint> ArrowCorners(const Frame& f, double length, double breadth) {
  const double shaft = breadth * f.Share("adj1", 50000);
  const double head = std::min(length, f.Shorter() * f.Share("adj2", 50000, kWhole * length / f.Shorter()));
  const double top = (breadth - shaft) / 2, bottom = top + shaft, neck = length - head;
  return {{0, top},        {neck, top},    {neck, 0},  {length, breadth / 2},
          {neck, breadth}, {neck, bottom}, {0, bottom}};
}

/// Arrow corners (pointing right along x) turned to point the way `direction` names.
void Arrow(const Frame& f, PathBuilder& path, char direction) {
  const bool across = direction == 'r' || direction == 'l';
  std::vector<PathPoint> corners = ArrowCorners(f, across ? f.w : f.h, across ? f.h : f.w);
  for (PathPoint& p : corners) {
    if (direction == 'l') p = {f.w - p.x, p.y};
    if (direction == 'd') p = {p.y, p.x};
    if (direction == 'u') p = {p.y, f.h - p.x};
  }
  path.Polygon(corners);
}

void Chevron(const Frame& f, PathBuilder& path) {
  const double d = std::min(f.w, f.Shorter() * f.Share("adj", 50000, kWhole * f.w / f.Shorter()));
  path.Polygon({{0, 0}, {f.w - d, 0}, {f.w, f.h / 2}, {f.w - d, f.h}, {0, f.h}, {d, f.h / 2}});
}

void HomePlate(const Frame& f, PathBuilder& path) {
  const double d = std::min(f.w, f.Shorter() * f.Share("adj", 50000, kWhole * f.w / f.Shorter()));
  path.Polygon({{0, 0}, {f.w - d, 0}, {f.w, f.h / 2}, {f.w - d, f.h}, {0, f.h}});
}

/// A cylinder seen from above: its body, then its lid drawn over it.
void Can(const Frame& f, PathBuilder& path) {
  const double ry = f.Shorter() * f.Share("adj", 25000, 50000) / 2;
  const double rx = f.w / 2;
  path.Begin();
  path.Move({0, ry});
  path.Line({0, f.h - ry});
  path.Arc(rx, ry, 180, -180);
  path.Line({f.w, ry});
  path.Arc(rx, ry, 0, -180);
  path.Close();
  path.Ellipse(0, 0, f.w, 2 * ry);
}

/// A box seen from above and to the right: its front, top and side faces.
void Cube(const Frame& f, PathBuilder& path) {
  const double d = f.Shorter() * f.Share("adj", 25000);
  path.Polygon({{0, d}, {f.w - d, d}, {f.w - d, f.h}, {0, f.h}});
  path.Polygon({{0, d}, {d, 0}, {f.w, 0}, {f.w - d, d}});
  path.Polygon({{f.w - d, d}, {f.w, 0}, {f.w, f.h - d}, {f.w - d, f.h}});
}

void StraightLine(const Frame& f, PathBuilder& path) {
  path.Begin(false);
  path.Move({0, 0});
  path.Line({f.w, f.h});
}

void BentConnector2(const Frame& f, PathBuilder& path) {
  path.Begin(false);
  path.Move({0, 0});
  path.Line({f.w, 0});
  path.Line({f.w, f.h});
}

void BentConnector3(const Frame& f, PathBuilder& path) {
  // The bend's place across the width may lie outside the frame.
  const auto found = f.adjustments.find("adj1");
  const double x = f.w * (found != f.adjustments.end() ? found->second : 50000) / kWhole;
  path.Begin(false);
  path.Move({0, 0});
  path.Line({x, 0});
  path.Line({x, f.h});
  path.Line({f.w, f.h});
}

void CurvedConnector2(const Frame& f, PathBuilder& path) {
  path.Begin(false);
  path.Move({0, 0});
  path.Cubic({f.w / 2, 0}, {f.w, f.h / 2}, {f.w, f.h});
}

void CurvedConnector3(const Frame& f, PathBuilder& path) {
  const auto found = f.adjustments.find("adj1");
  const double x = f.w * (found != f.adjustments.end() ? found->second : 50000) / kWhole;
  path.Begin(false);
  path.Move({0, 0});
  path.Cubic({x / 2, 0}, {x, f.h / 4}, {x, f.h / 2});
  path.Cubic({x, f.h * 3 / 4}, {(f.w + x) / 2, f.h}, {f.w, f.h});
}

struct Preset {
  std::string_view name;
  Builder build;
};

const std::vector<Preset>& Presets() {
  static const std::vector<Preset> kPresets = {
      {"rect", Rectangle},
      {"roundRect", RoundedRectangle},
      {"ellipse", Ellipse},
      {"triangle", Triangle},
      {"rtTriangle", RightTriangle},
      {"diamond", Diamond},
      {"parallelogram", Parallelogram},
      {"trapezoid", Trapezoid},
      {"pentagon", Pentagon},
      {"hexagon", Hexagon},
      {"octagon", Octagon},
      {"star5", FivePointedStar},
      {"plus", Plus},
      {"rightArrow", [](const Frame& f, PathBuilder& p) { Arrow(f, p, 'r'); }},
      {"leftArrow", [](const Frame& f, PathBuilder& p) { Arrow(f, p, 'l'); }},
      {"upArrow", [](const Frame& f, PathBuilder& p) { Arrow(f, p, 'u'); }},
      {"downArrow", [](const Frame& f, PathBuilder& p) { Arrow(f, p, 'd'); }},
      {"chevron", Chevron},
      {"homePlate", HomePlate},
      {"can", Can},
      {"cube", Cube},
      {"line", StraightLine},
      {"straightConnector1", StraightLine},
      {"bentConnector2", BentConnector2},
      {"bentConnector3", BentConnector3},
      {"curvedConnector2", CurvedConnector2},
      {"curvedConnector3", CurvedConnector3},
  };
  return kPresets;
}

const Preset* Find(std::string_view name) {
  for (const Preset& preset : Presets())
    if (preset.name == name) return &preset;
  return nullptr;
}

}  // namespace

std::optional<GeometryPath> PresetGeometry(std::string_view preset, const Adjustments& adjustments,
                                           double width, double height) {
  const Preset* found = Find(preset);
  if (found == nullptr) return std::nullopt;
  GeometryPath geometry;
  PathBuilder path(geometry);
  found->build(Frame{width, height, adjustments}, path);
  return geometry;
}

}  // namespace standins::engine
