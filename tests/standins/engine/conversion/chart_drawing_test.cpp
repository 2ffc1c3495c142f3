// A chart is drawn from its part's cached values: each kind's series stand where their values put
// them, in their own colours, as the rendered page shows; the chart stays one figure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart_parts.h"
#include "engine_fixture.h"
#include "platform/engine/exports.h"
#include "render_probe.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

/// A value scale of 0 to 4 puts 0.5 near 243 points down and 2.5 near 151.
constexpr int kLowValueRow = 243, kHighValueRow = 151;
/// Across: a half unit, and two and a half, along a bar chart's value axis.
constexpr int kLowValueColumn = 118, kHighValueColumn = 248;
/// The first and second of two categories' centres.
constexpr int kFirstCategory = 151, kSecondCategory = 281;
/// A pie's centre lies at 216 points across and 180 down, its radius about 92.
constexpr int kAbovePieCentre = 160, kBelowPieCentre = 225;

/// A red and a blue series: red 4 then 1, blue 1 then 4, unless a case says otherwise.
std::string TwoSeries() { return Series(0, "FF0000", {4, 1}) + Series(1, "0000FF", {1, 4}); }

std::string PiePlot(const char* element) {
  const std::string point =
      "<c:dPt><c:idx val=\"1\"/><c:spPr><a:solidFill><a:srgbClr val=\"0000FF\"/>"
      "</a:solidFill></c:spPr></c:dPt>";
  std::string series = Series(0, "FF0000", {3, 1});
  series.insert(series.find("<c:cat>"), point);
  // A slice without a colour of its own takes the palette's: the first slice is set red.
  series.insert(series.find("<c:dPt>"),
                "<c:dPt><c:idx val=\"0\"/><c:spPr><a:solidFill><a:srgbClr "
                "val=\"FF0000\"/></a:solidFill></c:spPr></c:dPt>");
  return std::string("<c:") + element + ">" + series + "<c:holeSize val=\"50\"/></c:" + element + ">";
}

TEST(EngineCharts, EachKindIsDrawnFromItsCachedValues) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const struct {
    const char* kind;
    std::string plot;
    bool down;
    int at;
    const char* seen;
  } cases[] = {
      {"columns, low", BarPlot("col", "clustered", TwoSeries()), false, kLowValueRow, "wrbwrbw"},
      {"columns, high", BarPlot("col", "clustered", TwoSeries()), false, kHighValueRow, "wrwbw"},
      {"stacked columns",
       BarPlot("col", "stacked", Series(0, "FF0000", {1, 1}) + Series(1, "0000FF", {2, 2})), true,
       kFirstCategory, "wbrw"},
      {"bars, low", BarPlot("bar", "clustered", TwoSeries()), true, kLowValueColumn, "wbrwbrw"},
      {"bars, high", BarPlot("bar", "clustered", TwoSeries()), true, kHighValueColumn, "wbwrw"},
      {"lines, first category", Plot("lineChart", TwoSeries()), true, kFirstCategory, "wrwbw"},
      {"lines, second category", Plot("lineChart", TwoSeries()), true, kSecondCategory, "wbwrw"},
      {"areas", Plot("areaChart", Series(0, "FF0000", {4, 4}) + Series(1, "0000FF", {2, 2})), true,
       kFirstCategory, "wrbw"},
      {"pie, above its centre", PiePlot("pieChart"), false, kAbovePieCentre, "wbrw"},
      {"pie, below its centre", PiePlot("pieChart"), false, kBelowPieCentre, "wrw"},
      {"doughnut, above its centre", PiePlot("doughnutChart"), false, kAbovePieCentre, "wbwrw"},
  };
  for (const auto& chart : cases) {
    SCOPED_TRACE(chart.kind);
    const std::string path = ChartPdf(ChartSpace(chart.plot), "chart");
    EXPECT_EQ(chart.down ? ColoursDown(path, chart.at) : ColoursAcross(path, chart.at), chart.seen);
  }
}

std::string ChartTree(const std::string& plot) {
  StartEngine();
  const std::string docx =
      build::DocxBuilder()
          .Paragraph(build::InlineChart(ChartSpace(plot), "Sales", kChartWidthEmu, kChartHeightEmu))
          .Bytes();
  const Conversion conversion = Convert(docx, TaggedOptions());
  EXPECT_EQ(conversion.status, engine::kConvertSucceeded);
  if (conversion.status != engine::kConvertSucceeded) return {};
  return TagTree(conversion.document, true);
}

TEST(EngineCharts, ADrawnChartIsTaggedAsAFrameWas) {
  // A radar chart is a kind the engine leaves as a frame.
  const std::string drawn = ChartTree(BarPlot("col", "clustered", TwoSeries()));
  const std::string frame = ChartTree(Plot("radarChart", TwoSeries()));
  EXPECT_EQ(drawn, frame);
  EXPECT_EQ(drawn, "Sect\n  P\n    InlineShape [alt: Sales]\n");
}

}  // namespace
}  // namespace engine_test
