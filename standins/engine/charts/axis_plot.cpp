#include "standins/engine/charts/axis_plot.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "standins/engine/charts/chart_palette.h"
#include "standins/engine/charts/value_scale.h"

namespace standins::engine {
namespace {

constexpr double kLabelSize = 8;
constexpr double kLabelGap = 4;
constexpr double kGridWidth = 0.5;
constexpr double kAxisWidth = 0.75;
constexpr double kLineWidth = 2.25;
constexpr double kMarkerRadius = 2.5;
constexpr char kGridColour[] = "D9D9D9";
constexpr char kAxisColour[] = "A6A6A6";
/// A category's bars take this share of its slot; the rest is the gap between categories.
constexpr double kBarGroupShare = 1 / 2.5;
/// Category labels never take more than this share of a bar chart's width.
constexpr double kMaxCategoryLabelShare = 0.4;

bool Horizontal(const Chart& chart) { return chart.kind == ChartKind::Bar; }
bool Stacks(const Chart& chart) { return chart.stacked && chart.kind != ChartKind::Line; }

size_t CategoryCount(const Chart& chart) {
  size_t count = 0;
  for (const ChartSeries& series : chart.series) count = std::max(count, series.values.size());
  return std::max<size_t>(count, 1);
}

std::string CategoryName(const Chart& chart, size_t index) {
  for (const ChartSeries& series : chart.series)
    if (index < series.categories.size() && !series.categories[index].empty())
      return series.categories[index];
  return std::to_string(index + 1);
}

double ValueAt(const ChartSeries& series, size_t index) {
  return index < series.values.size() ? series.values[index] : 0;
}

/// The value of series `s` at category `c` where it starts and ends: stacked on the series
/// before it, or from zero.
std::pair<double, double> Span(const Chart& chart, size_t s, size_t c) {
  if (!Stacks(chart)) return {0, ValueAt(chart.series[s], c)};
  double below = 0;
  const bool negative = ValueAt(chart.series[s], c) < 0;
  for (size_t i = 0; i < s; ++i) {
    const double value = ValueAt(chart.series[i], c);
    if ((value < 0) == negative) below += value;
  }
  return {below, below + ValueAt(chart.series[s], c)};
}

ValueScale ValueScaleOf(const Chart& chart) {
  double low = 0, high = 0;
  for (size_t s = 0; s < chart.series.size(); ++s) {
    for (size_t c = 0; c < chart.series[s].values.size(); ++c) {
      const auto [start, end] = Span(chart, s, c);
      low = std::min({low, start, end});
      high = std::max({high, start, end});
    }
  }
  return NiceScale(low, high);
}

ValueScale XScaleOf(const Chart& chart) {
  double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
  for (const ChartSeries& series : chart.series) {
    for (const double x : series.xValues) {
      low = std::min(low, x);
      high = std::max(high, x);
    }
  }
  return low > high ? NiceScale(0, 1) : NiceScale(std::min(low, 0.0), high);
}

double WidestTick(const ValueScale& scale) {
  double widest = 0;
  for (const double tick : scale.Ticks())
    widest = std::max(widest, EstimatedTextWidth(TickLabel(tick, scale.step), kLabelSize));
  return widest;
}

/// Places the plot and maps (category or x fraction, value fraction) to points of the page.
struct Axes {
  PlotBox plot;
  bool horizontal = false;
  SvgPoint At(double across, double value) const {
    if (horizontal) return {plot.x + value * plot.width, plot.Bottom() - across * plot.height};
    return {plot.x + across * plot.width, plot.Bottom() - value * plot.height};
  }
};

Axes PlaceAxes(const Chart& chart, const PlotBox& area, const ValueScale& values) {
  Axes axes;
  axes.horizontal = Horizontal(chart);
  double leftRoom = WidestTick(values) + kLabelGap;
  if (axes.horizontal) {
    double widest = 0;
    for (size_t c = 0; c < CategoryCount(chart); ++c)
      widest = std::max(widest, EstimatedTextWidth(CategoryName(chart, c), kLabelSize));
    leftRoom = std::min(widest + kLabelGap, area.width * kMaxCategoryLabelShare);
  }
  const double bottomRoom = kLabelSize * 1.5 + kLabelGap;
  const double topRoom = kLabelSize / 2;
  axes.plot = PlotBox{area.x + leftRoom, area.y + topRoom, std::max(1.0, area.width - leftRoom - kLabelSize),
                      std::max(1.0, area.height - topRoom - bottomRoom)};
  return axes;
}

/// Gridlines and labels of a value scale, along the value direction (or the x direction).
void DrawValueAxis(const Axes& axes, const ValueScale& scale, bool alongAcross, SvgCanvas& canvas) {
  const bool labelsBelow = axes.horizontal != alongAcross;
  for (const double tick : scale.Ticks()) {
    const double fraction = scale.Fraction(tick);
    const SvgPoint from = alongAcross ? axes.At(fraction, 0) : axes.At(0, fraction);
    const SvgPoint to = alongAcross ? axes.At(fraction, 1) : axes.At(1, fraction);
    if (!alongAcross) canvas.Line(from, to, kGridColour, kGridWidth);
    const std::string label = TickLabel(tick, scale.step);
    if (labelsBelow) {
      canvas.Text({from.x, axes.plot.Bottom() + kLabelGap + kLabelSize}, label, kLabelSize,
                  TextAnchor::Middle);
    } else {
      canvas.Text({axes.plot.x - kLabelGap, from.y + kLabelSize / 3}, label, kLabelSize, TextAnchor::End);
    }
  }
}

void DrawCategoryLabels(const Chart& chart, const Axes& axes, SvgCanvas& canvas) {
  const size_t count = CategoryCount(chart);
  for (size_t c = 0; c < count; ++c) {
    const SvgPoint at = axes.At((static_cast<double>(c) + 0.5) / static_cast<double>(count), 0);
    const std::string name = CategoryName(chart, c);
    if (axes.horizontal) {
      canvas.Text({axes.plot.x - kLabelGap, at.y + kLabelSize / 3}, name, kLabelSize, TextAnchor::End);
    } else {
      canvas.Text({at.x, axes.plot.Bottom() + kLabelGap + kLabelSize}, name, kLabelSize, TextAnchor::Middle);
    }
  }
}

void DrawBars(const Chart& chart, const Axes& axes, const ValueScale& scale, SvgCanvas& canvas) {
  const double slot = 1.0 / static_cast<double>(CategoryCount(chart));
  const double group = slot * kBarGroupShare;
  const double width = Stacks(chart) ? group : group / static_cast<double>(chart.series.size());
  for (size_t s = 0; s < chart.series.size(); ++s) {
    for (size_t c = 0; c < chart.series[s].values.size(); ++c) {
      const auto [start, end] = Span(chart, s, c);
      const double from =
          static_cast<double>(c) * slot + (slot - group) / 2 + (Stacks(chart) ? 0 : s * width);
      const double low = scale.Fraction(start), high = scale.Fraction(end);
      canvas.Polygon(
          {axes.At(from, low), axes.At(from + width, low), axes.At(from + width, high), axes.At(from, high)},
          SeriesColour(chart, s));
    }
  }
}

double CategoryCentre(const Chart& chart, size_t c) {
  return (static_cast<double>(c) + 0.5) / static_cast<double>(CategoryCount(chart));
}

void DrawLines(const Chart& chart, const Axes& axes, const ValueScale& scale, SvgCanvas& canvas) {
  for (size_t s = 0; s < chart.series.size(); ++s) {
    std::vector<SvgPoint> points;
    for (size_t c = 0; c < chart.series[s].values.size(); ++c)
      points.push_back(axes.At(CategoryCentre(chart, c), scale.Fraction(chart.series[s].values[c])));
    canvas.Polyline(points, SeriesColour(chart, s), kLineWidth);
  }
}

void DrawAreas(const Chart& chart, const Axes& axes, const ValueScale& scale, SvgCanvas& canvas) {
  for (size_t s = 0; s < chart.series.size(); ++s) {
    std::vector<SvgPoint> top, bottom;
    for (size_t c = 0; c < chart.series[s].values.size(); ++c) {
      const auto [start, end] = Span(chart, s, c);
      top.push_back(axes.At(CategoryCentre(chart, c), scale.Fraction(end)));
      bottom.push_back(axes.At(CategoryCentre(chart, c), scale.Fraction(start)));
    }
    top.insert(top.end(), bottom.rbegin(), bottom.rend());
    canvas.Polygon(top, SeriesColour(chart, s));
  }
}

void DrawScatter(const Chart& chart, const Axes& axes, const ValueScale& xs, const ValueScale& ys,
                 SvgCanvas& canvas) {
  for (size_t s = 0; s < chart.series.size(); ++s) {
    const ChartSeries& series = chart.series[s];
    const std::string colour = SeriesColour(chart, s);
    std::vector<SvgPoint> points;
    for (size_t i = 0; i < series.values.size() && i < series.xValues.size(); ++i)
      points.push_back(axes.At(xs.Fraction(series.xValues[i]), ys.Fraction(series.values[i])));
    if (series.lines) canvas.Polyline(points, colour, kLineWidth);
    for (const SvgPoint& point : points) canvas.Circle(point, kMarkerRadius, colour);
  }
}

void DrawSeries(const Chart& chart, const Axes& axes, const ValueScale& scale, SvgCanvas& canvas) {
  if (chart.kind == ChartKind::Line) return DrawLines(chart, axes, scale, canvas);
  if (chart.kind == ChartKind::Area) return DrawAreas(chart, axes, scale, canvas);
  DrawBars(chart, axes, scale, canvas);
}

}  // namespace

void DrawAxisPlot(const Chart& chart, const PlotBox& area, SvgCanvas& canvas) {
  const ValueScale values = ValueScaleOf(chart);
  const Axes axes = PlaceAxes(chart, area, values);
  DrawValueAxis(axes, values, false, canvas);
  if (chart.kind == ChartKind::Scatter) {
    const ValueScale xs = XScaleOf(chart);
    DrawValueAxis(axes, xs, true, canvas);
    DrawScatter(chart, axes, xs, values, canvas);
  } else {
    DrawCategoryLabels(chart, axes, canvas);
    DrawSeries(chart, axes, values, canvas);
  }
  // The category axis crosses at zero, or at the scale's end nearer to it.
  const double zero = std::clamp(values.Fraction(0), 0.0, 1.0);
  canvas.Line(axes.At(0, zero), axes.At(1, zero), kAxisColour, kAxisWidth);
}

}  // namespace standins::engine
