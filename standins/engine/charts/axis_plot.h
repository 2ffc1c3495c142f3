// Plots on a value axis and a category (or second value) axis: columns, bars, lines, areas and
// scatter points, with gridlines and labels.
#pragma once

#include "standins/engine/charts/chart_model.h"
#include "standins/engine/charts/plot_box.h"
#include "standins/engine/charts/svg_canvas.h"

namespace standins::engine {

void DrawAxisPlot(const Chart& chart, const PlotBox& area, SvgCanvas& canvas);

}  // namespace standins::engine
