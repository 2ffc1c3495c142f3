// Pie and doughnut plots: the first series' points as slices from twelve o'clock, clockwise.
#pragma once

#include "standins/engine/charts/chart_model.h"
#include "standins/engine/charts/plot_box.h"
#include "standins/engine/charts/svg_canvas.h"

namespace standins::engine {

void DrawPiePlot(const Chart& chart, const PlotBox& box, SvgCanvas& canvas);

}  // namespace standins::engine
