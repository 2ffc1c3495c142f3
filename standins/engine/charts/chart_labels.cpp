#include "standins/engine/charts/chart_labels.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "standins/engine/charts/number_format.h"

namespace standins::engine {
namespace {

/// Data labels' text colour: darker than the axes' labels.
constexpr char kLabelColour[] = "404040";
const LabelContent kNoLabel{};

double ValueAt(const ChartSeries& series, size_t index) {
  return index < series.values.size() ? series.values[index] : 0;
}

bool IsPie(const ChartPlot& plot) { return plot.kind == ChartKind::Pie || plot.kind == ChartKind::Doughnut; }

/// The whole that a point's share is taken of: a pie's positive values, else the sizes of its
/// category's values.
double WholeOf(const ChartPlot& plot, size_t s, size_t index) {
  double whole = 0;
  if (IsPie(plot)) {
    for (const double value : plot.series[s].values)
      if (value > 0) whole += value;
    return whole;
  }
  for (const ChartSeries& series : plot.series) whole += std::abs(ValueAt(series, index));
  return whole;
}

/// A value as its shortest exact decimal, as the cache holds it.
std::string ValueText(double value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

/// A value in the label's own number format, else its series' source format, else as it stands.
std::string FormattedValue(double value, const LabelContent& content, const ChartSeries& series) {
  const std::string& code = content.numberFormat.empty() ? series.valueFormat : content.numberFormat;
  return FormatNumber(value, code).value_or(ValueText(value));
}

/// A share of the whole in whole percent, or in the label's own format where that is a percentage.
std::string ShareText(double value, double whole, const LabelContent& content) {
  const double share = whole > 0 ? value / whole : 0.0;
  if (content.numberFormat.find('%') != std::string::npos)
    if (std::optional<std::string> text = FormatNumber(share, content.numberFormat)) return *text;
  char text[32];
  std::snprintf(text, sizeof text, "%.0f%%", share * 100);
  return text;
}

void Join(std::string& text, const std::string& part, const std::string& separator) {
  if (!text.empty()) text += separator;
  text += part;
}

}  // namespace

const LabelContent& LabelOf(const ChartSeries& series, size_t index) {
  if (index < series.pointLabels.size() && series.pointLabels[index]) return *series.pointLabels[index];
  return series.labels;
}

std::string LabelText(const ChartPlot& plot, size_t s, size_t index) {
  const ChartSeries& series = plot.series[s];
  const LabelContent& content = index < series.values.size() ? LabelOf(series, index) : kNoLabel;
  std::string text;
  if (content.category && index < series.categories.size())
    Join(text, series.categories[index], content.separator);
  if (content.value) Join(text, FormattedValue(ValueAt(series, index), content, series), content.separator);
  if (content.percent)
    Join(text, ShareText(ValueAt(series, index), WholeOf(plot, s, index), content), content.separator);
  return text;
}

void DrawLabel(SvgCanvas& canvas, SvgPoint at, const std::string& text, TextAnchor anchor) {
  if (!text.empty()) canvas.Text(at, text, kDataLabelSize, anchor, false, kLabelColour);
}

}  // namespace standins::engine
