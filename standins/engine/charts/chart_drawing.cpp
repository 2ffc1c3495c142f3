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

/// Draws the legend down the right side of `box`, centred on it; returns its width.
double DrawLegend(const Chart& chart, const PlotBox& box, SvgCanvas& canvas) {
  if (!chart.legend) return 0;
  const std::vector<LegendEntry> entries = LegendEntries(chart);
  const double width = LegendWidth(entries, box.width);
  const double x = box.Right() - width;
  double y = box.y + std::max(0.0, (box.height - kEntryPitch * static_cast<double>(entries.size())) / 2);
  for (const LegendEntry& entry : entries) {
    canvas.Rectangle(x, y + (kEntryPitch - kKeySide) / 2, kKeySide, kKeySide, entry.colour);
    canvas.Text({x + kKeySide + kKeyGap, y + (kEntryPitch + kLegendSize) / 2 - 1}, entry.name, kLegendSize,
                TextAnchor::Start);
    y += kEntryPitch;
  }
  return width + kPadding;
}

}  // namespace

std::string ChartSvg(const Chart& chart, double width, double height) {
  SvgCanvas canvas(width, height);
  canvas.Rectangle(0, 0, width, height, kGround);
  const double titleRoom = DrawTitle(chart, width, canvas);
  PlotBox area{kPadding, kPadding + titleRoom, width - 2 * kPadding, height - 2 * kPadding - titleRoom};
  area.width -= DrawLegend(chart, area, canvas);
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
