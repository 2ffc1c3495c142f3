// A chart of a kind the engine does not draw shows the picture the document carries for it, from
// its chart part or from the markup's fallback; only a chart with neither is noted as not drawn.
#include <gtest/gtest.h>

#include <string>

#include "chart_parts.h"
#include "engine_fixture.h"
#include "picture_files.h"
#include "render_probe.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "standins/engine/convert/conversion_notices.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;
using standins::engine::UndrawnKind;

/// A row across the middle of the chart, which stands inline at the top left margin.
constexpr int kMiddleRow = 72 + 108;

/// A radar chart, a kind the engine does not draw, and a column chart in yellow, which it does.
std::string RadarChart() { return ChartSpace(Plot("radarChart", Series(0, "FF0000", {1, 2}))); }
std::string YellowColumns() { return ChartSpace(BarPlot("col", "clustered", Series(0, "FFFF00", {1, 2}))); }

struct Drawn {
  std::string colours;
  size_t undrawnCharts = 0;
};

Drawn Draw(const build::Fragment& chart) {
  standins::engine::ClearConversionNotices();
  const std::string docx = build::DocxBuilder().Paragraph(chart).Bytes();
  Drawn drawn;
  drawn.colours = ColoursAcross(ConvertTaggedToFile(docx, "chart-picture.pdf"), kMiddleRow);
  for (const auto& notice : standins::engine::UndrawnNotices())
    if (notice.kind == UndrawnKind::Chart) ++drawn.undrawnCharts;
  return drawn;
}

build::Fragment WithPicture(const std::string& chart, const std::string& picture, build::ChartPicture where) {
  return build::InlineChartWithPicture(chart, build::PictureFile{picture, "gif", 0, 0}, where, "Sales",
                                       kChartWidthEmu, kChartHeightEmu);
}

TEST(EngineChartPictures, AChartNotDrawnShowsItsPicture) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const std::string halves = TwoHalvesGif();
  const struct {
    const char* chart;
    build::Fragment fragment;
    std::string colours;
    size_t undrawn;
  } cases[] = {
      {"picture in the chart part", WithPicture(RadarChart(), halves, build::ChartPicture::InChartPart),
       "wrbw", 0},
      {"picture in the fallback", WithPicture(RadarChart(), halves, build::ChartPicture::InFallback), "wrbw",
       0},
      {"no picture", build::InlineChart(RadarChart(), "Sales", kChartWidthEmu, kChartHeightEmu), "w", 1},
      {"a picture that cannot be read", WithPicture(RadarChart(), "GIF89a", build::ChartPicture::InFallback),
       "w", 1},
      {"a chart the engine draws", WithPicture(YellowColumns(), halves, build::ChartPicture::InFallback),
       "wyw", 0},
  };
  for (const auto& chart : cases) {
    SCOPED_TRACE(chart.chart);
    const Drawn drawn = Draw(chart.fragment);
    EXPECT_EQ(drawn.colours, chart.colours);
    EXPECT_EQ(drawn.undrawnCharts, chart.undrawn);
  }
}

}  // namespace
}  // namespace engine_test
