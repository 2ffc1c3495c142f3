// A chart as its part's cached values describe it: what the engine needs to draw it.
#pragma once

#include <string>
#include <vector>

namespace standins::engine {

/// The kinds of plot the engine draws.
enum class ChartKind : uint8_t { Column, Bar, Line, Area, Pie, Doughnut, Scatter };

/// One series: its name, the category (or x) and value of each point, and the colours set on it.
struct ChartSeries {
  std::string name;
  std::vector<std::string> categories;
  std::vector<double> values;
  /// A scatter series' x values, one for each value.
  std::vector<double> xValues;
  /// "RRGGBB"; empty for the palette's colour.
  std::string colour;
  /// The colour of each point where set on it (a pie's slices), by point index; empty for none.
  std::vector<std::string> pointColours;
  /// Whether a scatter series joins its points with a line.
  bool lines = true;
};

struct Chart {
  ChartKind kind = ChartKind::Column;
  /// Series stacked on one another (stacked or percent-stacked columns, bars and areas).
  bool stacked = false;
  std::string title;
  bool legend = false;
  std::vector<ChartSeries> series;
};

}  // namespace standins::engine
