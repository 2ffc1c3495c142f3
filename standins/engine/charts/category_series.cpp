// Columns, bars, lines and areas over a category axis, with their data labels.
#include <algorithm>
#include <cmath>

#include "standins/engine/charts/chart_labels.h"
#include "standins/engine/charts/chart_palette.h"
#include "standins/engine/charts/plot_axes.h"

namespace standins::engine {
namespace {

constexpr double kLineWidth = 2.25;
/// A category's bars take this share of its slot; the rest is the gap between categories.
constexpr double kBarGroupShare = 1 / 2.5;
/// The gap between a label and the end of its bar or its point.
constexpr double kLabelGap = 3;

double ValueAt(const ChartSeries& series, size_t index) {
  return index < series.values.size() ? series.values[index] : 0;
}

/// The baseline that centres a label's text on `at`.
SvgPoint Centred(SvgPoint at) { return {at.x, at.y + kDataLabelSize / 3}; }

/// A label at the outer end of a bar, kept inside the plot: above a column (below a negative
/// one), right of a bar (left of a negative one).
void LabelBarEnd(const PlotAxes& axes, SvgPoint end, bool negative, const std::string& text,
                 SvgCanvas& canvas) {
  if (axes.horizontal) {
    const double room = EstimatedTextWidth(text, kDataLabelSize) + kLabelGap;
    const bool right = negative ? end.x - room < axes.plot.x : end.x + room <= axes.plot.Right();
    DrawLabel(canvas, Centred({right ? end.x + kLabelGap : end.x - kLabelGap, end.y}), text,
              right ? TextAnchor::Start : TextAnchor::End);
    return;
  }
  double baseline = negative ? end.y + kLabelGap + kDataLabelSize : end.y - kLabelGap;
  baseline = std::clamp(baseline, axes.plot.y + kDataLabelSize, axes.plot.Bottom());
  DrawLabel(canvas, {end.x, baseline}, text, TextAnchor::Middle);
}

/// Where the bar of series `s` at category `c` lies across, as fractions of the category axis.
struct BarExtent {
  double from = 0;
  double width = 0;
};

BarExtent BarOf(const ChartPlot& plot, const PlotAxes& axes, size_t s, size_t c) {
  const double slot = 1.0 / static_cast<double>(axes.categories);
  const double group = slot * kBarGroupShare;
  const double width = Stacks(plot) ? group : group / static_cast<double>(plot.series.size());
  const double sideBySide = Stacks(plot) ? 0 : static_cast<double>(s) * width;
  return {static_cast<double>(c) * slot + (slot - group) / 2 + sideBySide, width};
}

void DrawBars(const ChartPlot& plot, const PlotAxes& axes, const ValueScale& scale, SvgCanvas& canvas) {
  for (size_t s = 0; s < plot.series.size(); ++s) {
    for (size_t c = 0; c < plot.series[s].values.size(); ++c) {
      const auto [start, end] = Span(plot, s, c);
      const auto [from, width] = BarOf(plot, axes, s, c);
      const double low = scale.Fraction(start), high = scale.Fraction(end);
      canvas.Polygon(
          {axes.At(from, low), axes.At(from + width, low), axes.At(from + width, high), axes.At(from, high)},
          SeriesColour(plot.series[s]));
    }
  }
  // Labels go over every bar, so that no later bar hides one.
  for (size_t s = 0; s < plot.series.size(); ++s) {
    for (size_t c = 0; c < plot.series[s].values.size(); ++c) {
      const std::string text = LabelText(plot, s, c);
      if (text.empty()) continue;
      const auto [start, end] = Span(plot, s, c);
      const BarExtent bar = BarOf(plot, axes, s, c);
      const double middle = bar.from + bar.width / 2;
      if (Stacks(plot)) {
        DrawLabel(canvas, Centred(axes.At(middle, scale.Fraction((start + end) / 2))), text,
                  TextAnchor::Middle);
      } else {
        LabelBarEnd(axes, axes.At(middle, scale.Fraction(end)), end < start, text, canvas);
      }
    }
  }
}

/// Each point of a line: where its series' value (stacked, where the plot stacks) puts it.
std::vector<SvgPoint> LinePoints(const ChartPlot& plot, size_t s, const PlotAxes& axes,
                                 const ValueScale& scale) {
  std::vector<SvgPoint> points;
  for (size_t c = 0; c < plot.series[s].values.size(); ++c)
    points.push_back(axes.At(axes.CategoryCentre(c), scale.Fraction(Span(plot, s, c).second)));
  return points;
}

void DrawLines(const ChartPlot& plot, const PlotAxes& axes, const ValueScale& scale, SvgCanvas& canvas) {
  for (size_t s = 0; s < plot.series.size(); ++s)
    canvas.Polyline(LinePoints(plot, s, axes, scale), SeriesColour(plot.series[s]), kLineWidth);
  for (size_t s = 0; s < plot.series.size(); ++s) {
    const std::vector<SvgPoint> points = LinePoints(plot, s, axes, scale);
    for (size_t c = 0; c < points.size(); ++c)
      DrawLabel(canvas, Centred({points[c].x + kLabelGap, points[c].y}), LabelText(plot, s, c),
                TextAnchor::Start);
  }
}

void DrawAreas(const ChartPlot& plot, const PlotAxes& axes, const ValueScale& scale, SvgCanvas& canvas) {
  for (size_t s = 0; s < plot.series.size(); ++s) {
    std::vector<SvgPoint> top, bottom;
    for (size_t c = 0; c < plot.series[s].values.size(); ++c) {
      const auto [start, end] = Span(plot, s, c);
      top.push_back(axes.At(axes.CategoryCentre(c), scale.Fraction(end)));
      bottom.push_back(axes.At(axes.CategoryCentre(c), scale.Fraction(start)));
    }
    top.insert(top.end(), bottom.rbegin(), bottom.rend());
    canvas.Polygon(top, SeriesColour(plot.series[s]));
  }
  for (size_t s = 0; s < plot.series.size(); ++s) {
    for (size_t c = 0; c < plot.series[s].values.size(); ++c) {
      const auto [start, end] = Span(plot, s, c);
      const SvgPoint middle = axes.At(axes.CategoryCentre(c), scale.Fraction((start + end) / 2));
      DrawLabel(canvas, Centred(middle), LabelText(plot, s, c), TextAnchor::Middle);
    }
  }
}

}  // namespace

bool Stacks(const ChartPlot& plot) { return plot.grouping != Grouping::Standard; }

std::pair<double, double> Span(const ChartPlot& plot, size_t s, size_t c) {
  const double value = ValueAt(plot.series[s], c);
  if (!Stacks(plot)) return {0, value};
  double below = 0, whole = 0;
  for (size_t i = 0; i < plot.series.size(); ++i) {
    const double other = ValueAt(plot.series[i], c);
    whole += std::abs(other);
    if (i < s && (other < 0) == (value < 0)) below += other;
  }
  if (plot.grouping != Grouping::PercentStacked) return {below, below + value};
  if (whole == 0) return {0, 0};
  return {below / whole, (below + value) / whole};
}

void DrawCategorySeries(const ChartPlot& plot, const PlotAxes& axes, const ValueScale& scale,
                        SvgCanvas& canvas) {
  if (plot.kind == ChartKind::Line) return DrawLines(plot, axes, scale, canvas);
  if (plot.kind == ChartKind::Area) return DrawAreas(plot, axes, scale, canvas);
  DrawBars(plot, axes, scale, canvas);
}

}  // namespace standins::engine
