// The scale of a value axis: round steps that take in every value.
#pragma once

#include <string>
#include <vector>

namespace standins::engine {

struct ValueScale {
  double low = 0;
  double high = 1;
  double step = 1;
  /// Whether the values are shares of a whole (1 for all of it), shown as percentages.
  bool percent = false;
  /// The number format of the axis' labels; empty or "General" for as many decimals as the step
  /// needs.
  std::string format;

  /// Where `value` lies between low (0) and high (1).
  double Fraction(double value) const { return (value - low) / (high - low); }
  /// The values of the scale's ticks, low to high.
  std::vector<double> Ticks() const;
};

/// A scale from `low` to `high` in steps of 1, 2 or 5 times a power of ten, about five of them.
ValueScale NiceScale(double low, double high);

/// A tick's value as the scale's axis shows it.
std::string TickLabel(double value, const ValueScale& scale);

}  // namespace standins::engine
