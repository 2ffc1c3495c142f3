#include "standins/engine/charts/chart_drawing.h"

#include <algorithm>

#include "standins/engine/charts/axis_plot.h"
#include "standins/engine/charts/chart_palette.h"
#include "standins/engine/charts/pie_plot.h"
#include "standins/engine/charts/svg_canvas.h"

namespace standins::engine {
namespace {

constexpr double kPadding = 6;
constexpr double kTitleSize = 13;
constexpr double kLegendSize = 8;
constexpr double kKeySide = 6;
constexpr double kKeyGap = 4;
constexpr double kEntryPitch = 1.6 * kLegendSize;
/// The room between entries of a legend that runs across.
constexpr double kEntryGap = 2 * kKeySide;
/// The legend never takes more than this share of the chart's width.
constexpr double kMaxLegendShare = 0.35;
constexpr char kGround[] = "FFFFFF";

/// Draws the title across the top and returns the room it took.
double DrawTitle(const Chart& chart, double width, SvgCanvas& canvas) {
  if (chart.title.empty()) return 0;
  canvas.Text({width / 2, kPadding + kTitleSize}, chart.title, kTitleSize, TextAnchor::Middle);
  return kTitleSize * 1.5;
}

double LegendWidth(const std::vector<LegendEntry>& entries, double width) {
  double widest = 0;
  for (const LegendEntry& entry : entries)
    widest = std::max(widest, EstimatedTextWidth(entry.name, kLegendSize));
  return std::min(kKeySide + kKeyGap + widest + kPadding, width * kMaxLegendShare);
}

/// Draws one entry, its key at `x` and its text after it, in a row `kEntryPitch` high from `y`.
void DrawEntry(const LegendEntry& entry, double x, double y, SvgCanvas& canvas) {
  canvas.Rectangle(x, y + (kEntryPitch - kKeySide) / 2, kKeySide, kKeySide, entry.colour);
  canvas.Text({x + kKeySide + kKeyGap, y + (kEntryPitch + kLegendSize) / 2 - 1}, entry.name, kLegendSize,
              TextAnchor::Start);
}

/// The entries one under another, down the left or right side of `area`, centred on it; returns
/// the room it leaves for the plot.
PlotBox DrawLegendColumn(const Chart& chart, const std::vector<LegendEntry>& entries, const PlotBox& area,
                         SvgCanvas& canvas) {
  const double width = LegendWidth(entries, area.width);
  const bool left = chart.legendSide == LegendSide::Left;
  const double x = left ? area.x : area.Right() - width;
  double y = area.y + std::max(0.0, (area.height - kEntryPitch * static_cast<double>(entries.size())) / 2);
  for (const LegendEntry& entry : entries) {
    DrawEntry(entry, x, y, canvas);
    y += kEntryPitch;
  }
  PlotBox rest = area;
  rest.width -= width + kPadding;
  if (left) rest.x += width + kPadding;
  return rest;
}

double EntryWidth(const LegendEntry& entry) {
  return kKeySide + kKeyGap + EstimatedTextWidth(entry.name, kLegendSize) + kEntryGap;
}

/// The entries side by side, centred along the top or bottom of `area`; returns the room it
/// leaves for the plot.
PlotBox DrawLegendRow(const Chart& chart, const std::vector<LegendEntry>& entries, const PlotBox& area,
                      SvgCanvas& canvas) {
  double total = 0;
  for (const LegendEntry& entry : entries) total += EntryWidth(entry);
  const bool top = chart.legendSide == LegendSide::Top;
  double x = area.x + std::max(0.0, (area.width - total + kEntryGap) / 2);
  const double y = top ? area.y : area.Bottom() - kEntryPitch;
  for (const LegendEntry& entry : entries) {
    DrawEntry(entry, x, y, canvas);
    x += EntryWidth(entry);
  }
  PlotBox rest = area;
  rest.height -= kEntryPitch + kPadding;
  if (top) rest.y += kEntryPitch + kPadding;
  return rest;
}

/// Draws the legend on its side of `area`; returns the room it leaves for the plot.
PlotBox DrawLegend(const Chart& chart, const PlotBox& area, SvgCanvas& canvas) {
  if (!chart.legend) return area;
  const std::vector<LegendEntry> entries = LegendEntries(chart);
  if (chart.legendSide == LegendSide::Right || chart.legendSide == LegendSide::Left)
    return DrawLegendColumn(chart, entries, area, canvas);
  return DrawLegendRow(chart, entries, area, canvas);
}

}  // namespace

std::string ChartSvg(const Chart& chart, double width, double height) {
  SvgCanvas canvas(width, height);
  canvas.Rectangle(0, 0, width, height, kGround);
  const double titleRoom = DrawTitle(chart, width, canvas);
  const PlotBox area = DrawLegend(
      chart, PlotBox{kPadding, kPadding + titleRoom, width - 2 * kPadding, height - 2 * kPadding - titleRoom},
      canvas);
  if (area.width > 0 && area.height > 0) {
    if (ColoursByPoint(chart)) {
      DrawPiePlot(chart, area, canvas);
    } else {
      DrawAxisPlot(chart, area, canvas);
    }
  }
  return canvas.Document();
}

}  // namespace standins::engine
