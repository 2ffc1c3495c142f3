// A chart drawn as SVG: its plot, axes, title and legend, in the box its drawing gives it.
#pragma once

#include <string>

#include "standins/engine/charts/chart_model.h"

namespace standins::engine {

/// The SVG of the chart filling `width` by `height` points, on a white ground; its border is
/// the page's to draw.
std::string ChartSvg(const Chart& chart, double width, double height);

}  // namespace standins::engine
