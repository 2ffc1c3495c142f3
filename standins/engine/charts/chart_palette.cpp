#include "standins/engine/charts/chart_palette.h"

#include <array>

namespace standins::engine {
namespace {

/// The accent colours a chart without colours of its own takes in turn.
constexpr std::array<const char*, 6> kPalette = {"4472C4", "ED7D31", "A5A5A5", "FFC000", "5B9BD5", "70AD47"};

std::string PaletteColour(size_t index) { return kPalette[index % kPalette.size()]; }

}  // namespace

bool ColoursByPoint(const Chart& chart) {
  return chart.kind == ChartKind::Pie || chart.kind == ChartKind::Doughnut;
}

std::string SeriesColour(const Chart& chart, size_t index) {
  const std::string& own = chart.series[index].colour;
  return own.size() == 6 ? own : PaletteColour(index);
}

std::string PointColour(const ChartSeries& series, size_t index) {
  if (index < series.pointColours.size() && series.pointColours[index].size() == 6)
    return series.pointColours[index];
  return PaletteColour(index);
}

std::vector<LegendEntry> LegendEntries(const Chart& chart) {
  std::vector<LegendEntry> entries;
  if (ColoursByPoint(chart)) {
    const ChartSeries& first = chart.series.front();
    for (size_t i = 0; i < first.values.size(); ++i) {
      entries.push_back(
          {i < first.categories.size() ? first.categories[i] : std::to_string(i + 1), PointColour(first, i)});
    }
    return entries;
  }
  for (size_t i = 0; i < chart.series.size(); ++i) {
    const std::string& name = chart.series[i].name;
    entries.push_back({name.empty() ? "Series" + std::to_string(i + 1) : name, SeriesColour(chart, i)});
  }
  return entries;
}

}  // namespace standins::engine
