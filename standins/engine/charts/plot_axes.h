// Where an axis plot's values fall: the plot's box, its direction, and each point's span.
#pragma once

#include <utility>

#include "standins/engine/charts/chart_model.h"
#include "standins/engine/charts/plot_box.h"
#include "standins/engine/charts/svg_canvas.h"
#include "standins/engine/charts/value_scale.h"

namespace standins::engine {

/// Maps (category or x fraction, value fraction) to points of the page.
struct PlotAxes {
  PlotBox plot;
  bool horizontal = false;
  /// The number of category slots, the same for every plot of the chart.
  size_t categories = 1;
  SvgPoint At(double across, double value) const {
    if (horizontal) return {plot.x + value * plot.width, plot.Bottom() - across * plot.height};
    return {plot.x + across * plot.width, plot.Bottom() - value * plot.height};
  }
  /// The centre of category `c`, as a fraction across.
  double CategoryCentre(size_t c) const {
    return (static_cast<double>(c) + 0.5) / static_cast<double>(categories);
  }
};

/// Whether the plot's series stand on one another.
bool Stacks(const ChartPlot& plot);

/// Where the value of series `s` at category `c` starts and ends, in the plot's own units: from
/// zero, or stacked on the series before it of the same sign, as shares of the category's whole
/// where the plot is percent-stacked.
std::pair<double, double> Span(const ChartPlot& plot, size_t s, size_t c);

/// Draws the plot's series, with their labels, in their place on the axes.
void DrawCategorySeries(const ChartPlot& plot, const PlotAxes& axes, const ValueScale& scale,
                        SvgCanvas& canvas);

}  // namespace standins::engine
