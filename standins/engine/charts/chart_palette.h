// The colours of a chart's series and points: those the part sets, else the palette's in turn.
#pragma once

#include <string>
#include <vector>

#include "standins/engine/charts/chart_model.h"

namespace standins::engine {

/// The colour of a series, "RRGGBB".
std::string SeriesColour(const ChartSeries& series);
/// The colour of point `index` of a series that gives each point its own (a pie's slices).
std::string PointColour(const ChartSeries& series, size_t index);

struct LegendEntry {
  std::string name;
  std::string colour;
};

/// What the legend lists: a pie's categories, else the series of every plot.
std::vector<LegendEntry> LegendEntries(const Chart& chart);

/// Whether the chart's points each take their own colour, as pie slices do.
bool ColoursByPoint(const Chart& chart);

}  // namespace standins::engine
