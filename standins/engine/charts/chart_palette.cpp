/*
 * Picks a stated colour of exactly six characters, else an accent by series order or point index,
 * and builds legend entries from those same choices so keys match the bars and lines drawn.
 */
#include "standins/engine/charts/chart_palette.h"

#include "standins/document/model/theme.h"
#include "standins/engine/charts/chart_colour.h"

namespace standins::engine {
namespace {

/// The theme of a chart that was not read with its document's: Office's own colours.
const document::Theme kNoTheme;

}  // namespace

bool ColoursByPoint(const Chart& chart) {
  return chart.Main().kind == ChartKind::Pie || chart.Main().kind == ChartKind::Doughnut;
}

std::string SeriesColour(const ChartSeries& series) {
  return series.colour.size() == 6 ? series.colour : AccentColour(kNoTheme, series.order);
}

std::string PointColour(const ChartSeries& series, size_t index) {
  if (index < series.pointColours.size() && series.pointColours[index].size() == 6)
    return series.pointColours[index];
  return AccentColour(kNoTheme, index);
}

std::vector<LegendEntry> LegendEntries(const Chart& chart) {
  std::vector<LegendEntry> entries;
  if (ColoursByPoint(chart)) {
    // Needs a series in the first plot; ReadChart returns no chart without one.
    const ChartSeries& first = chart.Main().series.front();
    for (size_t i = 0; i < first.values.size(); ++i) {
      // Three values with two categories name the third entry "3".
      entries.push_back(
          {i < first.categories.size() ? first.categories[i] : std::to_string(i + 1), PointColour(first, i)});
    }
    return entries;
  }
  for (const ChartPlot& plot : chart.plots) {
    for (const ChartSeries& series : plot.series) {
      const std::string& name = series.name;
      // Order counts across plots, so an unnamed series with order 2 becomes "Series3", even when
      // first in its plot.
      entries.push_back(
          {name.empty() ? "Series" + std::to_string(series.order + 1) : name, SeriesColour(series)});
    }
  }
  return entries;
}

}  // namespace standins::engine
