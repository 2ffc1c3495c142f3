#include "standins/engine/charts/chart_reading.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

namespace standins::engine {
namespace {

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

std::string_view LocalName(const pugi::xml_node& node) {
  const std::string_view name = node.name();
  const size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

/// The first child element with this local name, whatever prefix the part binds.
pugi::xml_node Child(const pugi::xml_node& node, std::string_view local) {
  for (const pugi::xml_node& child : node.children())
    if (LocalName(child) == local) return child;
  return {};
}

/// The `val` attribute of the child element with this local name.
std::string_view ValueOf(const pugi::xml_node& node, std::string_view local) {
  return Child(node, local).attribute("val").value();
}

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

std::vector<double> Numbers(const std::vector<std::string>& points) {
  std::vector<double> numbers;
  numbers.reserve(points.size());
  for (const std::string& point : points) numbers.push_back(std::strtod(point.c_str(), nullptr));
  return numbers;
}

std::string SolidColourOf(const pugi::xml_node& shapeProperties) {
  return Child(Child(shapeProperties, "solidFill"), "srgbClr").attribute("val").value();
}

std::string SeriesName(const pugi::xml_node& series) {
  const pugi::xml_node text = Child(series, "tx");
  const std::vector<std::string> points = SourcePoints(text);
  if (!points.empty()) return points.front();
  return Child(text, "v").text().get();
}

ChartSeries ReadSeries(const pugi::xml_node& node, ChartKind kind) {
  ChartSeries series;
  series.name = SeriesName(node);
  const bool scatter = kind == ChartKind::Scatter;
  series.categories = SourcePoints(Child(node, scatter ? "xVal" : "cat"));
  series.values = Numbers(SourcePoints(Child(node, scatter ? "yVal" : "val")));
  if (scatter) series.xValues = Numbers(series.categories);
  if (scatter && series.xValues.empty())
    for (size_t i = 0; i < series.values.size(); ++i) series.xValues.push_back(static_cast<double>(i + 1));
  series.xValues.resize(scatter ? series.values.size() : 0);
  const pugi::xml_node properties = Child(node, "spPr");
  series.colour = SolidColourOf(properties);
  if (kind == ChartKind::Line || kind == ChartKind::Scatter) {
    const std::string line = SolidColourOf(Child(properties, "ln"));
    if (!line.empty()) series.colour = line;
    series.lines = !Child(Child(properties, "ln"), "noFill");
  }
  for (const pugi::xml_node& point : node.children()) {
    if (LocalName(point) != "dPt") continue;
    const size_t index = std::strtoul(ValueOf(point, "idx").data(), nullptr, 10);
    if (index >= kMaxPoints) continue;
    if (index >= series.pointColours.size()) series.pointColours.resize(index + 1);
    series.pointColours[index] = SolidColourOf(Child(point, "spPr"));
  }
  return series;
}

std::string TitleText(const pugi::xml_node& title) {
  std::string text;
  for (const pugi::xpath_node& run : title.select_nodes(".//*[local-name()='t']")) {
    text += run.node().text().get();
  }
  return text;
}

/// The first plot element of the plot area; empty when it has none.
pugi::xml_node FirstPlot(const pugi::xml_node& plotArea) {
  for (const pugi::xml_node& child : plotArea.children())
    if (LocalName(child).ends_with("Chart")) return child;
  return {};
}

}  // namespace

std::optional<Chart> ReadChart(std::string_view partXml) {
  pugi::xml_document document;
  if (!document.load_buffer(partXml.data(), partXml.size())) return std::nullopt;
  const pugi::xml_node chartNode = Child(document.document_element(), "chart");
  const pugi::xml_node plot = FirstPlot(Child(chartNode, "plotArea"));
  const auto kind = kPlotKinds.find(LocalName(plot));
  if (kind == kPlotKinds.end()) return std::nullopt;
  Chart chart;
  chart.kind = kind->second;
  if (chart.kind == ChartKind::Column && ValueOf(plot, "barDir") == "bar") chart.kind = ChartKind::Bar;
  const std::string_view grouping = ValueOf(plot, "grouping");
  chart.stacked = grouping == "stacked" || grouping == "percentStacked";
  for (const pugi::xml_node& series : plot.children()) {
    if (LocalName(series) != "ser" || chart.series.size() >= kMaxSeries) continue;
    chart.series.push_back(ReadSeries(series, chart.kind));
  }
  if (chart.series.empty()) return std::nullopt;
  if (ValueOf(plot, "scatterStyle") == "marker")
    for (ChartSeries& series : chart.series) series.lines = false;
  const pugi::xml_node title = Child(chartNode, "title");
  chart.title = TitleText(title);
  // A title that states no text shows the series' name, or a placeholder for several series.
  if (title && chart.title.empty())
    chart.title = chart.series.size() == 1 ? chart.series.front().name : kNoTitle;
  chart.legend = static_cast<bool>(Child(chartNode, "legend"));
  return chart;
}

}  // namespace standins::engine
