#include "standins/engine/charts/chart_reading.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "standins/engine/charts/chart_colour.h"
#include "standins/engine/charts/chart_xml.h"
#include "standins/engine/charts/label_reading.h"

namespace standins::engine {
namespace {

using chart_xml::Child;
using chart_xml::FlagOf;
using chart_xml::LocalName;
using chart_xml::ValueOf;

/// Plot elements by local name, with the kind each is drawn as.
const std::map<std::string_view, ChartKind> kPlotKinds = {
    {"barChart", ChartKind::Column},        {"bar3DChart", ChartKind::Column},
    {"lineChart", ChartKind::Line},         {"line3DChart", ChartKind::Line},
    {"areaChart", ChartKind::Area},         {"area3DChart", ChartKind::Area},
    {"pieChart", ChartKind::Pie},           {"pie3DChart", ChartKind::Pie},
    {"doughnutChart", ChartKind::Doughnut}, {"scatterChart", ChartKind::Scatter}};

/// The text of a title that states none over several series.
constexpr char kNoTitle[] = "Chart Title";
/// Series beyond this many are not drawn; points likewise.
constexpr size_t kMaxSeries = 64;
constexpr size_t kMaxPoints = 4096;
/// A doughnut's hole as the part states it, in percent of its radius, and the range allowed.
constexpr double kDefaultHolePercent = 50;
constexpr double kMinHolePercent = 10, kMaxHolePercent = 90;

/// The points of a cache (c:strCache, c:numCache, c:numLit, ...), by index, as text.
std::vector<std::string> CachedPoints(const pugi::xml_node& cache) {
  std::vector<std::string> points;
  const size_t count = std::min<size_t>(
      std::strtoul(Child(cache, "ptCount").attribute("val").value(), nullptr, 10), kMaxPoints);
  points.resize(count);
  for (const pugi::xml_node& point : cache.children()) {
    if (LocalName(point) != "pt") continue;
    const size_t index = std::strtoul(point.attribute("idx").value(), nullptr, 10);
    if (index >= kMaxPoints) continue;
    if (index >= points.size()) points.resize(index + 1);
    points[index] = Child(point, "v").text().get();
  }
  return points;
}

/// The cached points under a data source element (c:cat, c:val, c:tx, c:xVal, c:yVal).
std::vector<std::string> SourcePoints(const pugi::xml_node& source) {
  for (const pugi::xml_node& reference : source.children()) {
    const std::string_view name = LocalName(reference);
    if (name == "numLit" || name == "strLit") return CachedPoints(reference);
    for (const char* cache : {"numCache", "strCache", "multiLvlStrCache"}) {
      const pugi::xml_node found = Child(reference, cache);
      if (!found) continue;
      // A multi-level cache: the innermost level names the points.
      const pugi::xml_node level = Child(found, "lvl");
      return CachedPoints(level ? level : found);
    }
  }
  return {};
}

/// The number format of a data source's cache (c:numRef's c:numCache, or c:numLit).
std::string SourceFormat(const pugi::xml_node& source) {
  for (const pugi::xml_node& reference : source.children()) {
    const std::string_view name = LocalName(reference);
    const pugi::xml_node cache = name == "numLit" ? reference : Child(reference, "numCache");
    if (cache) return Child(cache, "formatCode").text().get();
  }
  return {};
}

std::vector<double> Numbers(const std::vector<std::string>& points) {
  std::vector<double> numbers;
  numbers.reserve(points.size());
  for (const std::string& point : points) numbers.push_back(std::strtod(point.c_str(), nullptr));
  return numbers;
}

std::string SeriesName(const pugi::xml_node& series) {
  const pugi::xml_node text = Child(series, "tx");
  const std::vector<std::string> points = SourcePoints(text);
  if (!points.empty()) return points.front();
  return Child(text, "v").text().get();
}

ChartSeries ReadSeries(const pugi::xml_node& node, ChartKind kind,
                       const std::optional<LabelContent>& plotLabels, const document::Theme& theme) {
  ChartSeries series;
  series.name = SeriesName(node);
  const bool scatter = kind == ChartKind::Scatter;
  series.categories = SourcePoints(Child(node, scatter ? "xVal" : "cat"));
  const pugi::xml_node values = Child(node, scatter ? "yVal" : "val");
  series.values = Numbers(SourcePoints(values));
  series.valueFormat = SourceFormat(values);
  if (scatter) series.xValues = Numbers(series.categories);
  if (scatter && series.xValues.empty())
    for (size_t i = 0; i < series.values.size(); ++i) series.xValues.push_back(static_cast<double>(i + 1));
  series.xValues.resize(scatter ? series.values.size() : 0);
  const pugi::xml_node properties = Child(node, "spPr");
  series.colour = SolidColourOf(properties, theme);
  if (kind == ChartKind::Line || kind == ChartKind::Scatter) {
    const std::string line = SolidColourOf(Child(properties, "ln"), theme);
    if (!line.empty()) series.colour = line;
    series.lines = !Child(Child(properties, "ln"), "noFill");
  }
  for (const pugi::xml_node& point : node.children()) {
    if (LocalName(point) != "dPt") continue;
    const size_t index = std::strtoul(ValueOf(point, "idx").data(), nullptr, 10);
    if (index >= kMaxPoints) continue;
    if (index >= series.pointColours.size()) series.pointColours.resize(index + 1);
    series.pointColours[index] = SolidColourOf(Child(point, "spPr"), theme);
  }
  ReadSeriesLabels(node, plotLabels, series);
  return series;
}

std::string TitleText(const pugi::xml_node& title) {
  std::string text;
  for (const pugi::xpath_node& run : title.select_nodes(".//*[local-name()='t']")) {
    text += run.node().text().get();
  }
  return text;
}

bool IsPlot(const pugi::xml_node& node) { return LocalName(node).ends_with("Chart"); }

/// Whether a plot of this kind can be drawn over a chart whose first plot is of kind `main`:
/// plots on a category axis combine, but bars run across and only combine with bars.
bool Combines(ChartKind main, ChartKind other) {
  const auto onCategories = [](ChartKind kind) {
    return kind == ChartKind::Column || kind == ChartKind::Line || kind == ChartKind::Area;
  };
  if (main == ChartKind::Bar || other == ChartKind::Bar) return main == other;
  return onCategories(main) && onCategories(other);
}

/// The id of the plot's value axis: the one of its c:axId that names a c:valAx of the plot area.
std::string_view ValueAxisOf(const pugi::xml_node& plot, const pugi::xml_node& plotArea) {
  for (const pugi::xml_node& axis : plotArea.children()) {
    if (LocalName(axis) != "valAx") continue;
    const std::string_view id = ValueOf(axis, "axId");
    for (const pugi::xml_node& own : plot.children())
      if (LocalName(own) == "axId" && own.attribute("val").value() == id) return id;
  }
  return {};
}

/// The number format of the value axis `id`: its own, else that of the plot's first series'
/// values, to which it is linked.
std::string AxisFormatOf(const pugi::xml_node& plotArea, std::string_view id, const ChartPlot& plot) {
  for (const pugi::xml_node& axis : plotArea.children()) {
    if (LocalName(axis) != "valAx" || ValueOf(axis, "axId") != id) continue;
    const std::string_view own = chart_xml::OwnNumberFormat(axis);
    if (!own.empty()) return std::string(own);
  }
  return plot.series.empty() ? std::string() : plot.series.front().valueFormat;
}

bool AxisDeleted(const pugi::xml_node& plotArea, std::string_view id) {
  for (const pugi::xml_node& axis : plotArea.children())
    if (LocalName(axis) == "valAx" && ValueOf(axis, "axId") == id) return FlagOf(axis, "delete");
  return false;
}

double HoleShare(const pugi::xml_node& plot) {
  const std::string_view stated = ValueOf(plot, "holeSize");
  const double percent = std::strtod(std::string(stated).c_str(), nullptr);
  if (stated.empty() || !std::isfinite(percent)) return kDefaultHolePercent / 100;
  return std::clamp(percent, kMinHolePercent, kMaxHolePercent) / 100;
}

/// The plot's kind, grouping and series; none when it is of a kind the engine does not draw.
std::optional<ChartPlot> ReadPlot(const pugi::xml_node& plot, size_t& seriesSeen,
                                  const document::Theme& theme) {
  const auto kind = kPlotKinds.find(LocalName(plot));
  if (kind == kPlotKinds.end()) return std::nullopt;
  ChartPlot read;
  read.kind = kind->second;
  if (read.kind == ChartKind::Column && ValueOf(plot, "barDir") == "bar") read.kind = ChartKind::Bar;
  const std::string_view grouping = ValueOf(plot, "grouping");
  if (grouping == "stacked") read.grouping = Grouping::Stacked;
  if (grouping == "percentStacked") read.grouping = Grouping::PercentStacked;
  read.holeShare = HoleShare(plot);
  const std::optional<LabelContent> plotLabels = ReadLabelContent(Child(plot, "dLbls"));
  for (const pugi::xml_node& series : plot.children()) {
    if (LocalName(series) != "ser" || seriesSeen >= kMaxSeries) continue;
    read.series.push_back(ReadSeries(series, read.kind, plotLabels, theme));
    read.series.back().order = seriesSeen++;
  }
  if (ValueOf(plot, "scatterStyle") == "marker")
    for (ChartSeries& series : read.series) series.lines = false;
  return read;
}

/// The plots of the plot area, the first one's value axis the primary one; none when a plot is of
/// a kind the engine does not draw or does not draw over the first.
std::optional<std::vector<ChartPlot>> ReadPlots(const pugi::xml_node& plotArea, bool& secondaryShown,
                                                const document::Theme& theme) {
  std::vector<ChartPlot> plots;
  size_t seriesSeen = 0;
  std::string_view primaryAxis;
  for (const pugi::xml_node& node : plotArea.children()) {
    if (!IsPlot(node)) continue;
    std::optional<ChartPlot> plot = ReadPlot(node, seriesSeen, theme);
    if (!plot || (!plots.empty() && !Combines(plots.front().kind, plot->kind))) return std::nullopt;
    const std::string_view axis = ValueAxisOf(node, plotArea);
    if (plots.empty()) primaryAxis = axis;
    plot->secondaryAxis = !plots.empty() && axis != primaryAxis;
    plot->axisFormat = AxisFormatOf(plotArea, axis, *plot);
    if (plot->secondaryAxis) secondaryShown = !AxisDeleted(plotArea, axis);
    plots.push_back(std::move(*plot));
  }
  if (plots.empty()) return std::nullopt;
  return plots;
}

/// The side c:legendPos names; the right, as the schema's default has it, for any other.
LegendSide LegendSideOf(const pugi::xml_node& legend) {
  const std::string_view position = ValueOf(legend, "legendPos");
  if (position == "b") return LegendSide::Bottom;
  if (position == "t") return LegendSide::Top;
  if (position == "l") return LegendSide::Left;
  return LegendSide::Right;
}

/// Gives each series, or each slice of a pie, that states no colour the one Word gives it.
void ColourUnstated(ChartPlot& plot, const document::Theme& theme) {
  const bool bySlice = plot.kind == ChartKind::Pie || plot.kind == ChartKind::Doughnut;
  for (ChartSeries& series : plot.series) {
    if (series.colour.empty()) series.colour = AccentColour(theme, series.order);
    if (!bySlice) continue;
    series.pointColours.resize(std::max(series.pointColours.size(), series.values.size()));
    for (size_t i = 0; i < series.pointColours.size(); ++i)
      if (series.pointColours[i].empty()) series.pointColours[i] = AccentColour(theme, i);
  }
}

size_t SeriesCount(const Chart& chart) {
  size_t count = 0;
  for (const ChartPlot& plot : chart.plots) count += plot.series.size();
  return count;
}

}  // namespace

std::optional<Chart> ReadChart(std::string_view partXml, const document::Theme& theme) {
  pugi::xml_document document;
  if (!document.load_buffer(partXml.data(), partXml.size())) return std::nullopt;
  const pugi::xml_node chartNode = Child(document.document_element(), "chart");
  Chart chart;
  std::optional<std::vector<ChartPlot>> plots =
      ReadPlots(Child(chartNode, "plotArea"), chart.secondaryAxisShown, theme);
  if (!plots) return std::nullopt;
  chart.plots = std::move(*plots);
  for (ChartPlot& plot : chart.plots) ColourUnstated(plot, theme);
  const size_t seriesCount = SeriesCount(chart);
  if (chart.Main().series.empty()) return std::nullopt;
  const pugi::xml_node title = Child(chartNode, "title");
  chart.title = TitleText(title);
  // A title that states no text shows the series' name, or a placeholder for several series.
  if (title && chart.title.empty())
    chart.title = seriesCount == 1 ? chart.Main().series.front().name : kNoTitle;
  const pugi::xml_node legend = Child(chartNode, "legend");
  chart.legend = static_cast<bool>(legend);
  chart.legendSide = LegendSideOf(legend);
  return chart;
}

}  // namespace standins::engine
