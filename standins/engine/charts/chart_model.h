// A chart as its part's cached values describe it: what the engine needs to draw it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace standins::engine {

/// The kinds of plot the engine draws.
enum class ChartKind : uint8_t { Column, Bar, Line, Area, Pie, Doughnut, Scatter };

/// How a plot's series share a category: side by side (or over one another, for lines), stacked
/// on one another, or stacked to a whole that each category fills.
enum class Grouping : uint8_t { Standard, Stacked, PercentStacked };

/// What a data label shows; a label that shows nothing is not drawn.
struct LabelContent {
  bool value = false;
  bool percent = false;
  bool category = false;
  /// Put between the parts of a label that shows more than one.
  std::string separator = ", ";
  /// The number format of the label's value (c:numFmt); empty where the label takes its
  /// series' own, as one linked to the source does.
  std::string numberFormat;
  bool Shown() const { return value || percent || category; }
};

/// One series: its name, the category (or x) and value of each point, and the colours set on it.
struct ChartSeries {
  std::string name;
  std::vector<std::string> categories;
  std::vector<double> values;
  /// A scatter series' x values, one for each value.
  std::vector<double> xValues;
  /// The number format of the values as the source data holds them (the cache's c:formatCode).
  std::string valueFormat;
  /// "RRGGBB"; empty for the palette's colour.
  std::string colour;
  /// The colour of each point where set on it (a pie's slices), by point index; empty for none.
  std::vector<std::string> pointColours;
  /// Whether a scatter series joins its points with a line.
  bool lines = true;
  /// The labels of the series' points, and where a point sets its own, that one's, by index.
  LabelContent labels;
  std::vector<std::optional<LabelContent>> pointLabels;
  /// The series' place among all of the chart's series, which picks its palette colour.
  size_t order = 0;
};

/// One plot of the plot area: a kind of chart and its series, on the primary axes or on a second
/// value axis.
struct ChartPlot {
  ChartKind kind = ChartKind::Column;
  Grouping grouping = Grouping::Standard;
  /// Whether the plot's values are measured on a second value axis.
  bool secondaryAxis = false;
  /// The number format of the plot's value axis' labels; empty or "General" for the scale's own.
  std::string axisFormat;
  /// A doughnut's hole, as a share of its radius.
  double holeShare = 0.5;
  std::vector<ChartSeries> series;
};

/// The side of the plot area that the legend stands on.
enum class LegendSide : uint8_t { Right, Left, Top, Bottom };

struct Chart {
  /// The first plot sets the chart's kind; the others are drawn over it on its category axis.
  std::vector<ChartPlot> plots;
  std::string title;
  bool legend = false;
  LegendSide legendSide = LegendSide::Right;
  /// Whether a second value axis, where a plot is measured on one, shows its scale.
  bool secondaryAxisShown = true;
  const ChartPlot& Main() const { return plots.front(); }
};

}  // namespace standins::engine
