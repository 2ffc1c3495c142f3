// A chart's data labels: the text each point's label shows, and how it is drawn.
#pragma once

#include <string>

#include "standins/engine/charts/chart_model.h"
#include "standins/engine/charts/svg_canvas.h"

namespace standins::engine {

/// The size of data labels' text, in points.
inline constexpr double kDataLabelSize = 9;

/// What the label of point `index` shows: the point's own setting, else its series'.
const LabelContent& LabelOf(const ChartSeries& series, size_t index);

/// The text of the label of point `index` of series `s` in the plot: its category, value and
/// share, those it shows, in that order; empty when it shows none. A pie's share is of its
/// series' total, any other's of its category's across the plot's series.
std::string LabelText(const ChartPlot& plot, size_t s, size_t index);

/// Draws a label's text with its baseline at `at`.
void DrawLabel(SvgCanvas& canvas, SvgPoint at, const std::string& text, TextAnchor anchor);

}  // namespace standins::engine
