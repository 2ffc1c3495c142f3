#include "standins/engine/charts/pie_plot.h"

#include <algorithm>

#include "standins/engine/charts/chart_palette.h"

namespace standins::engine {
namespace {

/// The share of the plot's smaller side that the pie's diameter takes.
constexpr double kPieShare = 0.9;
/// A doughnut's hole, as a share of its radius.
constexpr double kHoleShare = 0.5;
constexpr char kBackground[] = "FFFFFF";

double PositiveTotal(const ChartSeries& series) {
  double total = 0;
  for (const double value : series.values)
    if (value > 0) total += value;
  return total;
}

}  // namespace

void DrawPiePlot(const Chart& chart, const PlotBox& box, SvgCanvas& canvas) {
  const ChartSeries& series = chart.series.front();
  const double total = PositiveTotal(series);
  if (total <= 0) return;
  const SvgPoint centre{box.x + box.width / 2, box.y + box.height / 2};
  const double radius = std::min(box.width, box.height) * kPieShare / 2;
  double angle = 0;
  for (size_t i = 0; i < series.values.size(); ++i) {
    if (series.values[i] <= 0) continue;
    const double sweep = series.values[i] / total * 360;
    canvas.Slice(centre, radius, angle, angle + sweep, PointColour(series, i));
    angle += sweep;
  }
  if (chart.kind == ChartKind::Doughnut) canvas.Circle(centre, radius * kHoleShare, kBackground);
}

}  // namespace standins::engine
