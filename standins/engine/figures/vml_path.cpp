#include "standins/engine/figures/vml_path.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "standins/document/read/vml_points.h"

namespace standins::engine {
namespace {

using std::string_view;

/// Longer paths are cut here: no drawing asks more, and a file can ask any number.
constexpr size_t kMostValues = 6 * 8192;
/// Coordinates lie within this many units of the origin; a file can write any number.
constexpr double kLargestCoordinate = 1e9;
/// Nothing is drawn further than this many points outside the frame.
constexpr double kReach = 15000.0;
/// How far a quarter ellipse's control points lie from its ends, as a share of its radius.
constexpr double kKappa = 0.5522847498;
constexpr double kDegreesPerHalfTurn = 180.0;
constexpr double kFullTurn = 360.0;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

/// One command of a path and the numbers that follow it.
struct Command {
  std::string name;
  std::vector<double> values;
};

/// The numbers between two commands: separated by commas or spaces; a value left empty between
/// commas is 0. None when the text holds what is not a number (a formula "@3").
std::optional<std::vector<double>> Values(string_view text) {
  std::vector<double> values;
  bool awaiting = true;  // no value since the last comma or the start
  for (size_t at = 0; at < text.size();) {
    const char c = text[at];
    if (c == ' ') {
      ++at;
    } else if (c == ',') {
      if (awaiting) values.push_back(0);
      awaiting = true;
      ++at;
    } else {
      const size_t start = at + (c == '+' ? 1 : 0);
      double value = 0;
      const auto [end, error] =
          std::from_chars(text.data() + start, text.data() + text.size(), value, std::chars_format::fixed);
      if (error != std::errc() && error != std::errc::result_out_of_range) return std::nullopt;
      values.push_back(std::isfinite(value) ? std::clamp(value, -kLargestCoordinate, kLargestCoordinate) : 0);
      awaiting = false;
      at = static_cast<size_t>(end - text.data());
    }
  }
  if (awaiting && !text.empty() && text.back() == ',') values.push_back(0);
  return values;
}

std::optional<std::vector<Command>> Commands(string_view path) {
  std::vector<Command> commands;
  size_t total = 0;
  for (size_t at = 0; at < path.size() && total < kMostValues;) {
    if (!IsLetter(path[at])) {
      if (path[at] != ' ' && path[at] != ',') return std::nullopt;  // numbers before any command
      ++at;
      continue;
    }
    const size_t nameEnd = std::min(path.find_first_not_of("abcdefghijklmnopqrstuvwxyz", at), path.size());
    // Two-letter commands (nf, ns, qx, qy, wa, wr, at, ar); a run such as "xe" is two commands.
    static constexpr string_view kPairs[] = {"nf", "ns", "qx", "qy", "wa", "wr", "at", "ar"};
    const string_view letters = path.substr(at, nameEnd - at);
    const bool pair = letters.size() >= 2 && std::find(std::begin(kPairs), std::end(kPairs),
                                                       letters.substr(0, 2)) != std::end(kPairs);
    Command command{std::string(letters.substr(0, pair ? 2 : 1)), {}};
    at += command.name.size();
    const size_t valuesEnd =
        std::min(path.find_first_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", at), path.size());
    const std::optional<std::vector<double>> values = Values(path.substr(at, valuesEnd - at));
    if (!values) return std::nullopt;
    command.values = *values;
    total += command.values.size() + 1;
    at = valuesEnd;
    commands.push_back(std::move(command));
  }
  return commands;
}

/// How many numbers each step of a command takes; 0 for a command without numbers, none for one
/// the engine does not draw.
std::optional<size_t> ArityOf(string_view name) {
  if (name == "m" || name == "t") return 2;  // a move takes one point; the rest are ignored
  if (name == "l" || name == "r" || name == "qx" || name == "qy") return 2;
  if (name == "c" || name == "v") return 6;
  if (name == "wa" || name == "wr" || name == "at" || name == "ar") return 8;
  if (name == "x" || name == "e" || name == "nf" || name == "ns") return 0;
  return std::nullopt;
}

/// Builds the subpaths of a path in its own coordinate space.
class VmlPathReader {
 public:
  explicit VmlPathReader(GeometryPath& geometry) : geometry_(geometry), builder_(geometry) {}

  bool Read(const std::vector<Command>& commands) {
    for (const Command& command : commands) {
      const std::optional<size_t> arity = ArityOf(command.name);
      if (!arity) return false;
      if (*arity == 0) {
        Flag(command.name);
        continue;
      }
      std::vector<double> values = command.values;
      const size_t steps = std::max<size_t>(1, (values.size() + *arity - 1) / *arity);
      values.resize(steps * *arity, 0);
      const size_t drawn = command.name == "m" || command.name == "t" ? 1 : steps;
      for (size_t i = 0; i < drawn; ++i) Step(command.name, &values[i * *arity], i);
    }
    return true;
  }

 private:
  void Flag(string_view name) {
    if (name == "x") {
      if (open_) builder_.Close();
      current_ = start_;
    } else if (name == "e") {
      open_ = false;
    } else {
      SubPath& path = Current();
      (name == "nf" ? path.filled : path.stroked) = false;
    }
  }

  SubPath& Current() {
    if (!open_) {
      builder_.Begin();
      open_ = true;
    }
    return geometry_.paths.back();
  }

  /// A figure that begins with a line or curve begins at the current point, as in VML.
  void StartAtCurrentPoint() {
    if (Current().segments.empty()) builder_.Move(start_ = current_);
  }

  void Step(string_view name, const double* v, size_t index) {
    Current();
    if (name != "m" && name != "t" && name != "ar" && name != "wr") StartAtCurrentPoint();
    const PathPoint base = name == "t" || name == "r" || name == "v" ? current_ : PathPoint{};
    const auto at = [&](size_t i) { return PathPoint{base.x + v[i], base.y + v[i + 1]}; };
    if (name == "m" || name == "t") {
      builder_.Move(start_ = current_ = at(0));
    } else if (name == "l" || name == "r") {
      builder_.Line(current_ = at(0));
    } else if (name == "c" || name == "v") {
      builder_.Cubic(at(0), at(2), current_ = at(4));
    } else if (name == "qx" || name == "qy") {
      // Successive quadrants turn alternately: one leaving across, the next leaving down.
      Quadrant(at(0), (name == "qx") == (index % 2 == 0));
    } else {
      EllipseArc(name, v);
    }
  }

  void Quadrant(PathPoint to, bool leavingAcross) {
    const PathPoint from = current_;
    const PathPoint first = leavingAcross ? PathPoint{from.x + kKappa * (to.x - from.x), from.y}
                                          : PathPoint{from.x, from.y + kKappa * (to.y - from.y)};
    const PathPoint second = leavingAcross ? PathPoint{to.x, to.y - kKappa * (to.y - from.y)}
                                           : PathPoint{to.x - kKappa * (to.x - from.x), to.y};
    builder_.Cubic(first, second, current_ = to);
  }

  /// An arc of the ellipse in the box (left, top, right, bottom) from the ray through the start
  /// point to the ray through the end point: clockwise for wa and wr, counterclockwise for at and
  /// ar; ar and wr begin a new figure where at and wa draw a line to the arc.
  void EllipseArc(string_view name, const double* v) {
    const double cx = (v[0] + v[2]) / 2, cy = (v[1] + v[3]) / 2;
    const double rx = std::abs(v[2] - v[0]) / 2, ry = std::abs(v[3] - v[1]) / 2;
    const double start = Degrees(std::atan2(v[5] - cy, v[4] - cx));
    const double end = Degrees(std::atan2(v[7] - cy, v[6] - cx));
    const bool clockwise = name == "wa" || name == "wr";
    double sweep = std::fmod(clockwise ? end - start : start - end + kFullTurn, kFullTurn);
    if (clockwise && sweep < 0) sweep += kFullTurn;
    if (sweep == 0) sweep = kFullTurn;
    const PathPoint onEllipse = EllipsePoint(cx, cy, rx, ry, start);
    if (name == "ar" || name == "wr") {
      builder_.Move(start_ = onEllipse);
    } else {
      builder_.Line(onEllipse);
    }
    current_ = onEllipse;
    builder_.Arc(rx, ry, start, clockwise ? sweep : -sweep);
    current_ = EllipsePoint(cx, cy, rx, ry, start + (clockwise ? sweep : -sweep));
  }

  static double Degrees(double radians) { return radians * kDegreesPerHalfTurn / std::numbers::pi; }

  /// The point of the ellipse seen from its centre at `degrees`.
  static PathPoint EllipsePoint(double cx, double cy, double rx, double ry, double degrees) {
    const double angle = degrees * std::numbers::pi / kDegreesPerHalfTurn;
    const double parameter = std::atan2(rx * std::sin(angle), ry * std::cos(angle));
    return {cx + rx * std::cos(parameter), cy + ry * std::sin(parameter)};
  }

  GeometryPath& geometry_;
  PathBuilder builder_;
  PathPoint current_, start_;
  bool open_ = false;
};

double Fitted(double value, double origin, double space, double size) {
  const double fitted = space > 0 ? (value - origin) * size / space : 0;
  return std::clamp(fitted, -kReach - size, kReach + size);
}

/// The paths moved from their own space into the frame's points.
GeometryPath Fitted(GeometryPath geometry, const VmlSpace& space, double width, double height) {
  for (SubPath& path : geometry.paths) {
    for (PathSegment& segment : path.segments) {
      for (PathPoint* point : {&segment.control1, &segment.control2, &segment.to}) {
        point->x = Fitted(point->x, space.x, space.width, width);
        point->y = Fitted(point->y, space.y, space.height, height);
      }
    }
  }
  return geometry;
}

/// A "w,h" or "x,y" pair of whole numbers, or `fallback`.
std::pair<double, double> PairOf(const pugi::xml_attribute& attribute, std::pair<double, double> fallback) {
  if (!attribute) return fallback;
  const std::optional<std::vector<double>> values = Values(attribute.value());
  if (!values || values->empty()) return fallback;
  return {values->at(0), values->size() > 1 ? values->at(1) : 0};
}

/// The first of the element's and its shape type's attributes that is present.
pugi::xml_attribute Inherited(const pugi::xml_node& element, const pugi::xml_node& type, const char* name) {
  if (const pugi::xml_attribute own = element.attribute(name)) return own;
  return type.attribute(name);
}

std::optional<GeometryPath> PointGeometry(const pugi::xml_node& element, double width, double height) {
  const std::vector<document::VmlPoint> points = document::VmlOutlinePoints(element);
  const std::optional<document::VmlBounds> bounds = document::BoundsOf(points);
  if (!bounds || points.size() < 2) return std::nullopt;
  const string_view name = element.name();
  GeometryPath geometry;
  PathBuilder builder(geometry);
  // A line has no inside; a curve's or polyline's is its outline closed.
  builder.Begin(name != "v:line");
  const auto at = [&](size_t i) { return PathPoint{points[i].x, points[i].y}; };
  builder.Move(at(0));
  if (name == "v:curve") {
    builder.Cubic(at(1), at(2), at(3));
  } else {
    for (size_t i = 1; i < points.size(); ++i) builder.Line(at(i));
  }
  return Fitted(std::move(geometry), {bounds->x, bounds->y, bounds->width, bounds->height}, width, height);
}

}  // namespace

/// The drawing that holds a VML element: its w:pict, above any groups it is a member of.
namespace {

pugi::xml_node DrawingOf(pugi::xml_node node) {
  while (node.parent() && string_view(node.name()).starts_with("v:")) node = node.parent();
  return node;
}

}  // namespace

pugi::xml_node ShapeTypeOf(const pugi::xml_node& root, const pugi::xml_node& element) {
  const string_view type = element.attribute("type").as_string();
  if (!type.starts_with('#')) return {};
  return DrawingOf(root).find_node([&](const pugi::xml_node& node) {
    return string_view(node.name()) == "v:shapetype" && type.substr(1) == node.attribute("id").as_string();
  });
}

std::optional<GeometryPath> VmlPathGeometry(string_view path, const VmlSpace& space, double width,
                                            double height) {
  const std::optional<std::vector<Command>> commands = Commands(path);
  if (!commands || commands->empty()) return std::nullopt;
  GeometryPath geometry;
  if (!VmlPathReader(geometry).Read(*commands)) return std::nullopt;
  std::erase_if(geometry.paths, [](const SubPath& sub) { return sub.segments.empty(); });
  if (geometry.paths.empty()) return std::nullopt;
  return Fitted(std::move(geometry), space, width, height);
}

std::optional<GeometryPath> VmlOwnGeometry(const pugi::xml_node& root, const pugi::xml_node& element,
                                           double width, double height) {
  if (document::IsVmlPointShape(element)) return PointGeometry(element, width, height);
  const pugi::xml_node type = ShapeTypeOf(root, element);
  pugi::xml_attribute path = Inherited(element, type, "path");
  if (!path) path = element.child("v:path").attribute("v");
  if (!path) return std::nullopt;
  const auto [originX, originY] = PairOf(Inherited(element, type, "coordorigin"), {0, 0});
  const auto [spaceWidth, spaceHeight] = PairOf(Inherited(element, type, "coordsize"), {1000, 1000});
  return VmlPathGeometry(path.value(), {originX, originY, spaceWidth, spaceHeight}, width, height);
}

}  // namespace standins::engine
