/*
 * Walks the custom stops and takes the first one past the position, so the list has to ascend; the
 * start indent of a hanging first line cuts the walk short when it comes sooner.
 */
#include "standins/layout/lines/tab_resolver.h"

#include <cmath>

namespace standins::layout {
namespace {

// A tab never advances by less than this, so that a stop at the current position is passed.
constexpr double kMinimumTabAdvance = 0.01;
constexpr double kSmallestDefaultStop = 1.0;

double NextDefaultStop(double defaultStop, double position) {
  // Keeps the division below off zero.
  const double step = std::max(defaultStop, kSmallestDefaultStop);
  // With a step of 36, position 36 gives floor(36.01 / 36) + 1 = 2, so the stop is at 72.
  return (std::floor((position + kMinimumTabAdvance) / step) + 1) * step;
}

}  // namespace

TabStop NextTabStop(const ParagraphProperties& properties, double position, bool firstLine) {
  const double threshold = position + kMinimumTabAdvance;
  const bool hangingStop = firstLine && properties.firstLineIndent < 0 && properties.startIndent > threshold;
  for (const TabStop& stop : properties.tabs) {
    if (stop.alignment == TabAlignment::Bar || stop.position <= threshold) continue;
    // At equal positions the custom stop wins and keeps its alignment and leader.
    if (hangingStop && properties.startIndent < stop.position) break;
    return stop;
  }
  if (hangingStop) return TabStop{properties.startIndent, TabAlignment::Left, TabLeader::None};
  return TabStop{NextDefaultStop(properties.defaultTabStop, position), TabAlignment::Left, TabLeader::None};
}

}  // namespace standins::layout
