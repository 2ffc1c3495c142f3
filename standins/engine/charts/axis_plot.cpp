/*
 * Draws a chart with axes on an SVG canvas: gridlines and tick labels first, then the series, then
 * the axis line over them. DrawAxisPlot derives the value scales from the data before anything is
 * placed, since PlaceAxes needs the width of their tick labels to know what room is left for the
 * plot. Later steps turn fractions of a scale into points through the resulting PlotAxes. Bar
 * charts swap the two directions, and scatter charts have an x scale in place of categories.
 */
#include "standins/engine/charts/axis_plot.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "standins/engine/charts/chart_labels.h"
#include "standins/engine/charts/chart_palette.h"
#include "standins/engine/charts/plot_axes.h"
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
/// Category labels never take more than this share of a bar chart's width.
constexpr double kMaxCategoryLabelShare = 0.4;

/// The value scales of the chart: the primary one, the second one where a plot is measured on it.
struct Scales {
  ValueScale primary;
  std::optional<ValueScale> secondary;
  // A second scale exists whenever a plot is marked for it, because ValueScaleOf gives one even
  // for a plot without values.
  const ValueScale& Of(const ChartPlot& plot) const {
    return plot.secondaryAxis && secondary ? *secondary : primary;
  }
};

// The longest series decides, so shorter ones have no value in the last categories. A chart
// without values still counts one category.
size_t CategoryCount(const Chart& chart) {
  size_t count = 0;
  for (const ChartPlot& plot : chart.plots)
    for (const ChartSeries& series : plot.series) count = std::max(count, series.values.size());
  return std::max<size_t>(count, 1);
}

// The first non-empty name at this index wins, in the order of plots and series. Without one the
// category gets its number from one: index 2 gives "3".
std::string CategoryName(const Chart& chart, size_t index) {
  for (const ChartPlot& plot : chart.plots)
    for (const ChartSeries& series : plot.series)
      if (index < series.categories.size() && !series.categories[index].empty())
        return series.categories[index];
  return std::to_string(index + 1);
}

/// The scale that takes in the spans of every plot on the primary axis, or on the second one.
std::optional<ValueScale> ValueScaleOf(const Chart& chart, bool secondary) {
  // Starting both ends at 0 keeps zero on the scale: spans between 40 and 90 give 0 to 90, and
  // spans between -5 and -2 give -5 to 0.
  double low = 0, high = 0;
  bool any = false, percent = false;
  std::string format;
  for (const ChartPlot& plot : chart.plots) {
    if (plot.secondaryAxis != secondary) continue;
    // The first plot on the axis sets the number format, while a single percent-stacked plot is
    // enough to make the whole scale one of percentages.
    if (!any) format = plot.axisFormat;
    any = true;
    percent = percent || plot.grouping == Grouping::PercentStacked;
    for (size_t s = 0; s < plot.series.size(); ++s) {
      for (size_t c = 0; c < plot.series[s].values.size(); ++c) {
        // The span is measured and not the bare value, so the scale covers what the series takes
        // up in its plot. Its ends may come in either order.
        const auto [start, end] = Span(plot, s, c);
        low = std::min({low, start, end});
        high = std::max({high, start, end});
      }
    }
  }
  // None means that no plot uses this axis, which is not the same as plots without values: those
  // get the scale made from 0 to 0.
  if (!any) return std::nullopt;
  ValueScale scale = NiceScale(low, high);
  scale.percent = percent;
  scale.format = std::move(format);
  return scale;
}

ValueScale XScaleOf(const ChartPlot& plot) {
  // The ends start crossed, so low stays above high when there are no x values, and the scale
  // becomes 0 to 1. Otherwise the low end is drawn down to zero: 3 to 8 gives 0 to 8.
  double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
  for (const ChartSeries& series : plot.series) {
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
    widest = std::max(widest, EstimatedTextWidth(TickLabel(tick, scale), kLabelSize));
  return widest;
}

// Hiding the second axis drops its labels and their room only; its plots are still measured on the
// second scale.
bool ShowsSecondary(const Chart& chart, const Scales& scales) {
  return scales.secondary && chart.secondaryAxisShown;
}

// Takes the room for labels off the area, and what remains is the plot.
PlotAxes PlaceAxes(const Chart& chart, const PlotBox& area, const Scales& scales) {
  PlotAxes axes;
  axes.horizontal = chart.Main().kind == ChartKind::Bar;
  axes.categories = CategoryCount(chart);
  double leftRoom = WidestTick(scales.primary) + kLabelGap;
  if (axes.horizontal) {
    double widest = 0;
    for (size_t c = 0; c < axes.categories; ++c)
      widest = std::max(widest, EstimatedTextWidth(CategoryName(chart, c), kLabelSize));
    // In a bar chart the category names stand on the left instead of the values. With an area 300
    // wide and a widest name of 150, the names want 154 but get 120, and the plot is 300 - 120 - 8
    // = 172 wide.
    leftRoom = std::min(widest + kLabelGap, area.width * kMaxCategoryLabelShare);
  }
  // A second value axis stands right of columns, and above bars.
  const bool secondary = ShowsSecondary(chart, scales);
  const double rightRoom =
      secondary && !axes.horizontal ? WidestTick(*scales.secondary) + kLabelGap : kLabelSize;
  // 8 * 1.5 + 4 = 16 for one line of labels. Their baseline lies 12 below the plot, which leaves 4
  // for descenders.
  const double bottomRoom = kLabelSize * 1.5 + kLabelGap;
  // Half a label's height suffices without labels above, since a tick label at the plot's top edge
  // is centred on it.
  const double topRoom = secondary && axes.horizontal ? bottomRoom : kLabelSize / 2;
  // At least 1 each way, so that an area smaller than its labels never gives an empty or negative
  // plot.
  axes.plot = PlotBox{area.x + leftRoom, area.y + topRoom, std::max(1.0, area.width - leftRoom - rightRoom),
                      std::max(1.0, area.height - topRoom - bottomRoom)};
  return axes;
}

/// Where a value axis draws its labels: left of the plot, right of it (a second axis), below it
/// (a bar chart's values, a scatter chart's x values), or above it (a bar chart's second axis).
enum class LabelSide : uint8_t { Left, Right, Below, Above };

/// Labels of a value scale along the value direction (or the x direction), with gridlines for the
/// primary axis.
void DrawValueAxis(const PlotAxes& axes, const ValueScale& scale, bool alongAcross, LabelSide side,
                   bool gridlines, SvgCanvas& canvas) {
  for (const double tick : scale.Ticks()) {
    const double fraction = scale.Fraction(tick);
    // At takes the place along the category or x direction first and the one along the value
    // direction second, so `from` lies on the edge with the labels and `to` on the opposite one.
    const SvgPoint from = alongAcross ? axes.At(fraction, 0) : axes.At(0, fraction);
    const SvgPoint to = alongAcross ? axes.At(fraction, 1) : axes.At(1, fraction);
    if (gridlines && !alongAcross) canvas.Line(from, to, kGridColour, kGridWidth);
    const std::string label = TickLabel(tick, scale);
    if (side == LabelSide::Below) {
      canvas.Text({from.x, axes.plot.Bottom() + kLabelGap + kLabelSize}, label, kLabelSize,
                  TextAnchor::Middle);
    } else if (side == LabelSide::Above) {
      canvas.Text({from.x, axes.plot.y - kLabelGap}, label, kLabelSize, TextAnchor::Middle);
    } else if (side == LabelSide::Right) {
      // Text is placed by its baseline; a third of its size lower, the middle of the digits is
      // about level with the tick.
      canvas.Text({axes.plot.Right() + kLabelGap, from.y + kLabelSize / 3}, label, kLabelSize,
                  TextAnchor::Start);
    } else {
      canvas.Text({axes.plot.x - kLabelGap, from.y + kLabelSize / 3}, label, kLabelSize, TextAnchor::End);
    }
  }
}

void DrawCategoryLabels(const Chart& chart, const PlotAxes& axes, SvgCanvas& canvas) {
  for (size_t c = 0; c < axes.categories; ++c) {
    const SvgPoint at = axes.At(axes.CategoryCentre(c), 0);
    const std::string name = CategoryName(chart, c);
    if (axes.horizontal) {
      canvas.Text({axes.plot.x - kLabelGap, at.y + kLabelSize / 3}, name, kLabelSize, TextAnchor::End);
    } else {
      canvas.Text({at.x, axes.plot.Bottom() + kLabelGap + kLabelSize}, name, kLabelSize, TextAnchor::Middle);
    }
  }
}

void DrawScatter(const ChartPlot& plot, const PlotAxes& axes, const ValueScale& xs, const ValueScale& ys,
                 SvgCanvas& canvas) {
  for (size_t s = 0; s < plot.series.size(); ++s) {
    const ChartSeries& series = plot.series[s];
    const std::string colour = SeriesColour(series);
    std::vector<SvgPoint> points;
    // Stops at the shorter list: 5 values with 3 x values give 3 points. Each point keeps the
    // index of its value, which LabelText below relies on.
    for (size_t i = 0; i < series.values.size() && i < series.xValues.size(); ++i)
      points.push_back(axes.At(xs.Fraction(series.xValues[i]), ys.Fraction(series.values[i])));
    if (series.lines) canvas.Polyline(points, colour, kLineWidth);
    // Markers follow the line, so that they lie on top of it.
    for (const SvgPoint& point : points) canvas.Circle(point, kMarkerRadius, colour);
    for (size_t i = 0; i < points.size(); ++i) {
      const SvgPoint label{points[i].x + kMarkerRadius + kLabelGap, points[i].y + kDataLabelSize / 3};
      DrawLabel(canvas, label, LabelText(plot, s, i), TextAnchor::Start);
    }
  }
}

}  // namespace

void DrawAxisPlot(const Chart& chart, const PlotBox& area, SvgCanvas& canvas) {
  // When every plot is on the second axis there is no primary scale, and 0 to 1 takes its place.
  const Scales scales{ValueScaleOf(chart, false).value_or(NiceScale(0, 1)), ValueScaleOf(chart, true)};
  const PlotAxes axes = PlaceAxes(chart, area, scales);
  const bool horizontal = axes.horizontal;
  // Gridlines go first, so that the series cover them, and come from the primary scale alone, as
  // the ticks of the second need not fall on the same places.
  DrawValueAxis(axes, scales.primary, false, horizontal ? LabelSide::Below : LabelSide::Left, true, canvas);
  if (ShowsSecondary(chart, scales))
    DrawValueAxis(axes, *scales.secondary, false, horizontal ? LabelSide::Above : LabelSide::Right, false,
                  canvas);
  if (chart.Main().kind == ChartKind::Scatter) {
    const ValueScale xs = XScaleOf(chart.Main());
    DrawValueAxis(axes, xs, true, LabelSide::Below, false, canvas);
    DrawScatter(chart.Main(), axes, xs, scales.primary, canvas);
  } else {
    DrawCategoryLabels(chart, axes, canvas);
    // Plots are drawn in order, a later one over an earlier one, each on its own value scale but
    // over the same categories.
    for (const ChartPlot& plot : chart.plots) DrawCategorySeries(plot, axes, scales.Of(plot), canvas);
  }
  // The category axis crosses at zero, or at the scale's end nearer to it.
  const double zero = std::clamp(scales.primary.Fraction(0), 0.0, 1.0);
  // Drawn last, so that the series do not hide it.
  canvas.Line(axes.At(0, zero), axes.At(1, zero), kAxisColour, kAxisWidth);
}

}  // namespace standins::engine
