/*
 * Turns the range of an axis' values into round steps, lists the ticks and writes their labels;
 * the step chosen by NiceScale sets both the tick spacing and the default number of decimals.
 */
#include "standins/engine/charts/value_scale.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "standins/engine/charts/number_format.h"

namespace standins::engine {
namespace {

constexpr double kWantedSteps = 5;
constexpr int kMaxTicks = 64;

// Gives the smallest of 1, 2, 5 or 10 times a power of ten that is at least a fifth of the span:
// 37 gives 7.4, hence 10. The span must be above 0 for the logarithm.
double RoundStep(double span) {
  const double rough = span / kWantedSteps;
  const double power = std::pow(10, std::floor(std::log10(rough)));
  for (const double factor : {1.0, 2.0, 5.0})
    if (factor * power >= rough) return factor * power;
  return 10 * power;
}

}  // namespace

std::vector<double> ValueScale::Ticks() const {
  std::vector<double> ticks;
  for (int i = 0; i < kMaxTicks; ++i) {
    const double value = low + i * step;
    // The half step of slack keeps the last tick when rounding lifts it just above high.
    if (value > high + step / 2) break;
    ticks.push_back(value);
  }
  return ticks;
}

ValueScale NiceScale(double low, double high) {
  if (!std::isfinite(low) || !std::isfinite(high)) return {};
  if (high < low) std::swap(low, high);
  // A single value still needs a span: 0 becomes 0 to 1, and 5 becomes 5 to 10.
  if (high == low) high = low + (low == 0 ? 1 : std::abs(low));
  ValueScale scale;
  scale.step = RoundStep(high - low);
  scale.low = std::floor(low / scale.step) * scale.step;
  scale.high = std::ceil(high / scale.step) * scale.step;
  if (scale.high == scale.low) scale.high = scale.low + scale.step;
  return scale;
}

std::string TickLabel(double value, const ValueScale& scale) {
  // A tiny negative rounding leftover would otherwise print as "-0".
  if (std::abs(value) < scale.step / 1e6) value = 0;
  if (std::optional<std::string> formatted = FormatNumber(value, scale.format)) return *formatted;
  if (scale.percent) {
    ValueScale hundreds = scale;
    hundreds.percent = false;
    hundreds.format.clear();
    hundreds.step = scale.step * 100;
    return TickLabel(value * 100, hundreds) + "%";
  }
  const double step = scale.step;
  // A step of 0.5 takes 1 decimal and 0.02 takes 2.
  const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step)));
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace standins::engine
