/*
 * Evaluates the named formulas that shape geometry is written in. The constructor seeds the table
 * with names derived from the shape's size and with fixed angles, Read adds guides to it, and
 * Value looks operands up, both for Evaluate and for callers reading coordinates. Lengths stay in
 * the units of the given size and angles in the file's units throughout.
 */
#include "standins/engine/figures/geometry_guides.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

namespace standins::engine {
namespace {

/// Angles are in 60000ths of a degree.
constexpr double kAngleUnit = 60000.0;
constexpr double kDegreesPerHalfTurn = 180.0;
/// Built-in angles: a quarter, half and three quarters of a turn, and the full turn.
constexpr double kQuarterTurn = 5400000, kHalfTurn = 10800000, kThreeQuarters = 16200000, kTurn = 21600000;

double Radians(double angle) { return angle / kAngleUnit * std::numbers::pi / kDegreesPerHalfTurn; }
double Angle(double radians) { return radians * kDegreesPerHalfTurn / std::numbers::pi * kAngleUnit; }

// The words are views into `text`, so they must not outlive it. Runs of spaces give no empty
// words.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (size_t at = 0; at < text.size();) {
    const size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    const size_t end = std::min(text.find(' ', start), text.size());
    words.push_back(text.substr(start, end - start));
    at = end;
  }
  return words;
}

}  // namespace

GeometryGuides::GeometryGuides(double w, double h) {
  const double ss = std::min(w, h), ls = std::max(w, h);
  values_ = {{"w", w},
             {"h", h},
             {"l", 0},
             {"t", 0},
             {"r", w},
             {"b", h},
             {"hc", w / 2},
             {"vc", h / 2},
             {"wd2", w / 2},
             {"hd2", h / 2},
             {"wd4", w / 4},
             {"hd4", h / 4},
             {"wd8", w / 8},
             {"hd8", h / 8},
             {"ss", ss},
             {"ls", ls},
             {"ssd2", ss / 2},
             {"ssd4", ss / 4},
             {"ssd8", ss / 8},
             {"cd2", kHalfTurn},
             {"cd4", kQuarterTurn},
             {"3cd4", kThreeQuarters},
             {"cd8", kQuarterTurn / 2},
             {"3cd8", kQuarterTurn * 1.5},
             {"5cd8", kHalfTurn * 1.25},
             {"7cd8", kThreeQuarters * 7 / 6},
             {"cd", kTurn}};
}

// Guides are evaluated in list order, so a formula sees only names set before it. A repeated name,
// even a built-in one, takes the newer value.
void GeometryGuides::Read(const pugi::xml_node& list) {
  for (const pugi::xml_node& guide : list.children("a:gd"))
    values_[guide.attribute("name").as_string()] = Evaluate(guide.attribute("fmla").as_string());
}

double GeometryGuides::Value(std::string_view operand) const {
  double number = 0;
  const char* end = operand.data() + operand.size();
  // The number must take up the whole operand; otherwise "3cd4" would be read as 3 instead of
  // being looked up as a name.
  if (auto [at, error] = std::from_chars(operand.data(), end, number); error == std::errc() && at == end)
    return number;
  const auto found = values_.find(operand);
  // An unknown name counts as 0.
  return found != values_.end() ? found->second : 0;
}

double GeometryGuides::Evaluate(std::string_view formula) const {
  const std::vector<std::string_view> words = Words(formula);
  if (words.empty()) return 0;
  std::array<double, 3> v{};
  // Operands left out stay 0, and those past the third are ignored.
  for (size_t i = 1; i < words.size() && i <= v.size(); ++i) v[i - 1] = Value(words[i]);
  const auto [x, y, z] = v;
  const std::string_view op = words.front();
  if (op == "val") return x;
  if (op == "*/") return z != 0 ? x * y / z : 0;
  if (op == "+-") return x + y - z;
  if (op == "+/") return z != 0 ? (x + y) / z : 0;
  if (op == "?:") return x > 0 ? y : z;
  if (op == "abs") return std::abs(x);
  if (op == "sqrt") return std::sqrt(std::max(0.0, x));
  if (op == "max") return std::max(x, y);
  if (op == "min") return std::min(x, y);
  // Holds y between x and z: "pin 0 70000 50000" gives 50000.
  if (op == "pin") return y < x ? x : (y > z ? z : y);
  // The length of a vector, not a remainder: 3, 4 and 0 give 5.
  if (op == "mod") return std::sqrt(x * x + y * y + z * z);
  if (op == "sin") return x * std::sin(Radians(y));
  if (op == "cos") return x * std::cos(Radians(y));
  if (op == "tan") return x * std::tan(Radians(y));
  // The result is back in the file's angle units, ready for sin, cos or an arc: x = 1, y = 1 gives
  // 45 degrees, or 2700000.
  if (op == "at2") return Angle(std::atan2(y, x));
  // The angle is that of the vector (y, z): for x = 10, y = 3, z = 4, cat2 gives 6 and sat2 gives
  // 8.
  if (op == "cat2") return x * std::cos(std::atan2(z, y));
  if (op == "sat2") return x * std::sin(std::atan2(z, y));
  // An operator not handled above makes the guide 0.
  return 0;
}

}  // namespace standins::engine
