// A chart is drawn from its part's cached values: each kind's series stand where their values put
// them, in their own colours, as the rendered page shows; the chart stays one figure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/engine/exports.h"
#include "render_probe.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

/// The chart stands inline at the top left margin (72 points), four inches by three. Without a
/// title or legend its plot runs from about 86 to 346 points across and 82 to 266 down, and a
/// value scale of 0 to 4 puts 0.5 near 243 points down and 2.5 near 151.
constexpr int64_t kWidthEmu = 4 * 914400, kHeightEmu = 3 * 914400;
constexpr int kLowValueRow = 243, kHighValueRow = 151;
/// Across: a half unit, and two and a half, along a bar chart's value axis.
constexpr int kLowValueColumn = 118, kHighValueColumn = 248;
/// The first and second of two categories' centres.
constexpr int kFirstCategory = 151, kSecondCategory = 281;
/// A pie's centre lies at 216 points across and 180 down, its radius about 92.
constexpr int kAbovePieCentre = 160, kBelowPieCentre = 225;

std::string Values(const std::vector<double>& values) {
  std::string points;
  for (size_t i = 0; i < values.size(); ++i)
    points += "<c:pt idx=\"" + std::to_string(i) + "\"><c:v>" + std::to_string(values[i]) + "</c:v></c:pt>";
  return "<c:val><c:numRef><c:f>Sheet1!$B$2</c:f><c:numCache><c:ptCount val=\"" +
         std::to_string(values.size()) + "\"/>" + points + "</c:numCache></c:numRef></c:val>";
}

std::string Series(int index, const std::string& colour, const std::vector<double>& values) {
  return "<c:ser><c:idx val=\"" + std::to_string(index) + "\"/><c:order val=\"" + std::to_string(index) +
         "\"/><c:tx><c:v>S" + std::to_string(index) + "</c:v></c:tx><c:spPr><a:solidFill><a:srgbClr val=\"" +
         colour + "\"/></a:solidFill><a:ln><a:solidFill><a:srgbClr val=\"" + colour +
         "\"/></a:solidFill></a:ln></c:spPr><c:cat><c:strRef><c:strCache><c:ptCount val=\"2\"/><c:pt "
         "idx=\"0\"><c:v>A</c:v></c:pt><c:pt idx=\"1\"><c:v>B</c:v></c:pt></c:strCache></c:strRef></c:cat>" +
         Values(values) + "</c:ser>";
}

/// A red and a blue series: red 4 then 1, blue 1 then 4, unless a case says otherwise.
std::string TwoSeries() { return Series(0, "FF0000", {4, 1}) + Series(1, "0000FF", {1, 4}); }

std::string ChartSpace(const std::string& plot) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><c:chartSpace "
         "xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" "
         "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><c:chart><c:autoTitleDeleted "
         "val=\"1\"/><c:plotArea><c:layout/>" +
         plot + "</c:plotArea></c:chart></c:chartSpace>";
}

std::string BarPlot(const char* direction, const char* grouping, const std::string& series) {
  return std::string("<c:barChart><c:barDir val=\"") + direction + "\"/><c:grouping val=\"" + grouping +
         "\"/>" + series + "<c:axId val=\"1\"/><c:axId val=\"2\"/></c:barChart>";
}

std::string Plot(const char* element, const std::string& series) {
  return std::string("<c:") + element + "><c:grouping val=\"standard\"/>" + series + "</c:" + element + ">";
}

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

std::string ChartPdf(const std::string& plot, const std::string& name) {
  const std::string docx =
      build::DocxBuilder()
          .Paragraph(build::InlineChart(ChartSpace(plot), "Sales", kWidthEmu, kHeightEmu))
          .Bytes();
  return ConvertTaggedToFile(docx, name + ".pdf");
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
    const std::string path = ChartPdf(chart.plot, "chart");
    EXPECT_EQ(chart.down ? ColoursDown(path, chart.at) : ColoursAcross(path, chart.at), chart.seen);
  }
}

std::string ChartTree(const std::string& plot) {
  StartEngine();
  const std::string docx =
      build::DocxBuilder()
          .Paragraph(build::InlineChart(ChartSpace(plot), "Sales", kWidthEmu, kHeightEmu))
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
