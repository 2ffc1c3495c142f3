#include "standins/engine/charts/chart_palette.h"

#include <array>

namespace standins::engine {
namespace {

/// The accent colours a chart without colours of its own takes in turn.
constexpr std::array<const char*, 6> kPalette = {"4472C4", "ED7D31", "A5A5A5", "FFC000", "5B9BD5", "70AD47"};

std::string PaletteColour(size_t index) { return kPalette[index % kPalette.size()]; }

}  // namespace

bool ColoursByPoint(const Chart& chart) {
  return chart.Main().kind == ChartKind::Pie || chart.Main().kind == ChartKind::Doughnut;
}

std::string SeriesColour(const ChartSeries& series) {
  return series.colour.size() == 6 ? series.colour : PaletteColour(series.order);
}

std::string PointColour(const ChartSeries& series, size_t index) {
  if (index < series.pointColours.size() && series.pointColours[index].size() == 6)
    return series.pointColours[index];
  return PaletteColour(index);
}

std::vector<LegendEntry> LegendEntries(const Chart& chart) {
  std::vector<LegendEntry> entries;
  if (ColoursByPoint(chart)) {
    const ChartSeries& first = chart.Main().series.front();
    for (size_t i = 0; i < first.values.size(); ++i) {
      entries.push_back(
          {i < first.categories.size() ? first.categories[i] : std::to_string(i + 1), PointColour(first, i)});
    }
    return entries;
  }
  for (const ChartPlot& plot : chart.plots) {
    for (const ChartSeries& series : plot.series) {
      const std::string& name = series.name;
      entries.push_back(
          {name.empty() ? "Series" + std::to_string(series.order + 1) : name, SeriesColour(series)});
    }
  }
  return entries;
}

}  // namespace standins::engine
