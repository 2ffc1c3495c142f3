// Fuzzes the chart part reader and the drawing of what it reads: every chart read has a first
// plot with series, and is drawn as well-formed SVG.
#include <pugixml.hpp>

#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "standins/document/model/theme.h"
#include "standins/engine/charts/chart_drawing.h"
#include "standins/engine/charts/chart_reading.h"

namespace {

/// The size the chart is drawn at, in points: a chart of the usual proportions.
constexpr double kWidth = 360, kHeight = 216;
constexpr size_t kMaxSeries = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const standins::document::Theme theme;
  const auto chart =
      standins::engine::ReadChart(std::string_view(reinterpret_cast<const char*>(data), size), theme);
  if (!chart) return 0;
  VLMX_FUZZ_CHECK(!chart->plots.empty() && !chart->Main().series.empty());
  size_t series = 0;
  for (const auto& plot : chart->plots) series += plot.series.size();
  VLMX_FUZZ_CHECK(series <= kMaxSeries);
  const std::string svg = standins::engine::ChartSvg(*chart, kWidth, kHeight);
  pugi::xml_document parsed;
  VLMX_FUZZ_CHECK(parsed.load_string(svg.c_str()));
  return 0;
}
