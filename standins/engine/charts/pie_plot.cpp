#include "standins/engine/charts/pie_plot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "standins/engine/charts/chart_labels.h"
#include "standins/engine/charts/chart_palette.h"

namespace standins::engine {
namespace {

/// The share of the plot's smaller side that the pie's diameter takes.
constexpr double kPieShare = 0.9;
/// A pie's labels stand this far out along the middle of their slices, as a share of its radius.
constexpr double kPieLabelReach = 0.65;
constexpr char kBackground[] = "FFFFFF";

double PositiveTotal(const ChartSeries& series) {
  double total = 0;
  for (const double value : series.values)
    if (value > 0) total += value;
  return total;
}

/// The point at `reach` from the centre, `degrees` clockwise from twelve o'clock.
SvgPoint Around(SvgPoint centre, double reach, double degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  return {centre.x + reach * std::sin(radians), centre.y - reach * std::cos(radians)};
}

/// Labels in the middle of their slices: of the ring, for a doughnut.
void DrawSliceLabels(const ChartPlot& plot, SvgPoint centre, double radius, double total, SvgCanvas& canvas) {
  const ChartSeries& series = plot.series.front();
  const double reach =
      plot.kind == ChartKind::Doughnut ? radius * (1 + plot.holeShare) / 2 : radius * kPieLabelReach;
  double angle = 0;
  for (size_t i = 0; i < series.values.size(); ++i) {
    if (series.values[i] <= 0) continue;
    const double sweep = series.values[i] / total * 360;
    const SvgPoint at = Around(centre, reach, angle + sweep / 2);
    DrawLabel(canvas, {at.x, at.y + kDataLabelSize / 3}, LabelText(plot, 0, i), TextAnchor::Middle);
    angle += sweep;
  }
}

}  // namespace

void DrawPiePlot(const Chart& chart, const PlotBox& box, SvgCanvas& canvas) {
  const ChartPlot& plot = chart.Main();
  const ChartSeries& series = plot.series.front();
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
  if (plot.kind == ChartKind::Doughnut) canvas.Circle(centre, radius * plot.holeShare, kBackground);
  DrawSliceLabels(plot, centre, radius, total, canvas);
}

}  // namespace standins::engine
