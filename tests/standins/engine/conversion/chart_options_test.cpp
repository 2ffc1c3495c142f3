// What a chart part asks beyond its values is drawn, as the rendered page shows: percent-stacked
// and stacked scaling, a doughnut's hole size, data labels, and plots combined on a second value
// axis.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart_parts.h"
#include "engine_fixture.h"
#include "render_probe.h"

namespace engine_test {
namespace {

constexpr char kRed[] = "FF0000", kBlue[] = "0000FF", kYellow[] = "FFFF00";
/// Across the middle of the chart, between two categories' centres whatever its scale's labels.
constexpr int kChartMiddle = 216;
/// A pie's centre lies at 216 points across and 197 down, its radius about 92.
constexpr int kPieCentreX = 216, kPieCentreY = 197;
constexpr double kPieRadius = 91.8;
/// How far a drawn edge may lie from where its value puts it, in points.
constexpr int kSlack = 3;

std::vector<ColourSpan> SpansOf(const std::vector<ColourSpan>& spans, char colour) {
  std::vector<ColourSpan> found;
  std::copy_if(spans.begin(), spans.end(), std::back_inserter(found),
               [colour](const ColourSpan& span) { return span.colour == colour; });
  return found;
}

/// The centres across of the red columns, found along a row just above the plot's bottom.
std::vector<int> RedColumnCentres(const std::string& path) {
  std::vector<int> centres;
  for (const ColourSpan& span : SpansOf(ColourSpansAcross(path, kPlotBottom - 4), 'r'))
    centres.push_back(span.start + span.length / 2);
  return centres;
}

/// The row `fraction` of the way up the plot.
int RowAt(double fraction) { return kPlotBottom - static_cast<int>(fraction * (kPlotBottom - kPlotTop)); }

TEST(EngineChartOptions, PercentStackedColumnsFillThePlotAndStackedColumnsDoNot) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  // Red and blue halve each category: 1 and 1, then 3 and 3.
  const std::string series = Series(0, kRed, {1, 3}) + Series(1, kBlue, {1, 3});
  const struct {
    const char* grouping;
    double firstTop;
  } cases[] = {{"percentStacked", 1.0}, {"stacked", 2.0 / 6.0}};
  for (const auto& chart : cases) {
    SCOPED_TRACE(chart.grouping);
    const std::string path = ChartPdf(ChartSpace(BarPlot("col", chart.grouping, series)), "stacking");
    const std::vector<int> centres = RedColumnCentres(path);
    ASSERT_EQ(centres.size(), 2u);
    const std::vector<ColourSpan> down = ColourSpansDown(path, centres.front());
    const std::vector<ColourSpan> red = SpansOf(down, 'r'), blue = SpansOf(down, 'b');
    ASSERT_EQ(red.size(), 1u);
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_NEAR(blue.front().start, RowAt(chart.firstTop), kSlack);
    EXPECT_NEAR(red.front().start, RowAt(chart.firstTop / 2), kSlack);
    EXPECT_NEAR(red.front().start + red.front().length, kPlotBottom, kSlack);
  }
}

TEST(EngineChartOptions, StackedLinesStandOnTheLinesBelow) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  // Level lines, red at 1 and blue at 2: stacked, blue stands at 3 and the scale runs to 3.
  const std::string series = Series(0, kRed, {1, 1}) + Series(1, kBlue, {2, 2});
  const struct {
    const char* grouping;
    double red;
  } cases[] = {{"stacked", 1.0 / 3.0}, {"standard", 1.0 / 2.0}};
  for (const auto& chart : cases) {
    SCOPED_TRACE(chart.grouping);
    const std::string path = ChartPdf(ChartSpace(Plot("lineChart", series, chart.grouping)), "stacked-lines");
    const std::vector<ColourSpan> down = ColourSpansDown(path, kChartMiddle);
    const std::vector<ColourSpan> red = SpansOf(down, 'r'), blue = SpansOf(down, 'b');
    ASSERT_EQ(red.size(), 1u);
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_NEAR(red.front().start + red.front().length / 2, RowAt(chart.red), kSlack);
    EXPECT_NEAR(blue.front().start + blue.front().length / 2, RowAt(1), kSlack);
  }
}

TEST(EngineChartOptions, ADoughnutsHoleIsTheSizeItsPartStates) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  for (const int percent : {25, 75}) {
    SCOPED_TRACE(percent);
    const std::string plot = "<c:doughnutChart><c:varyColors val=\"1\"/>" + Series(0, kRed, {3, 1}) +
                             "<c:holeSize val=\"" + std::to_string(percent) + "\"/></c:doughnutChart>";
    const std::string path = ChartPdf(ChartSpace(plot), "doughnut");
    const std::vector<ColourSpan> across = ColourSpansAcross(path, kPieCentreY);
    const auto hole = std::find_if(across.begin(), across.end(), [](const ColourSpan& span) {
      return span.colour == 'w' && span.start < kPieCentreX && span.start + span.length > kPieCentreX;
    });
    ASSERT_NE(hole, across.end());
    EXPECT_NEAR(hole->length, 2 * kPieRadius * percent / 100, 2 * kSlack);
  }
}

/// The number of columns of the box in which something other than `ground` is drawn: how wide the
/// text in it is, in points.
int InkWidth(const std::string& path, const GridBox& box, char ground) {
  const std::string grid = ColourGrid(path, box);
  std::vector<bool> inked(static_cast<size_t>(box.columns), false);
  size_t column = 0;
  for (const char letter : grid) {
    if (letter == '\n') {
      column = 0;
      continue;
    }
    if (letter != ground && column < inked.size()) inked[column] = true;
    ++column;
  }
  return static_cast<int>(std::count(inked.begin(), inked.end(), true));
}

/// The box, one cell a point, just above the top of a column that stands at `value` on a scale of 0
/// to 4, at the second of two categories.
GridBox AboveSecondColumn(double value) {
  constexpr int kSecondCategory = 281, kHalfWidth = 40, kLabelHeight = 14;
  const int top = RowAt(value / 4);
  return GridBox{kSecondCategory - kHalfWidth,
                 static_cast<double>(top - kLabelHeight),
                 2 * kHalfWidth,
                 kLabelHeight - 1,
                 2 * kHalfWidth,
                 kLabelHeight - 1};
}

std::string ValueLabels(const char* shown) {
  return std::string("<c:dLbls><c:showVal val=\"") + shown + "\"/></c:dLbls>";
}

TEST(EngineChartOptions, ValueLabelsStandOverTheirColumns) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const std::string deletedSecond =
      "<c:dLbls><c:dLbl><c:idx val=\"1\"/><c:delete val=\"1\"/></c:dLbl><c:showVal val=\"1\"/></c:dLbls>";
  const std::string ownSecond =
      "<c:dLbls><c:dLbl><c:idx val=\"1\"/><c:showVal val=\"1\"/></c:dLbl><c:showVal val=\"0\"/></c:dLbls>";
  const struct {
    const char* labels;
    std::string seriesLabels;
    std::string plotLabels;
    bool shown;
  } cases[] = {
      {"none", "", "", false},
      {"the series' own", ValueLabels("1"), "", true},
      {"the plot's", "", ValueLabels("1"), true},
      {"the series' turned off over the plot's", ValueLabels("0"), ValueLabels("1"), false},
      {"the point's deleted", deletedSecond, "", false},
      {"the point's own, where the series shows none", ownSecond, "", true},
      {"an empty flag, which means on", "<c:dLbls><c:showVal/></c:dLbls>", "", true},
  };
  for (const auto& chart : cases) {
    SCOPED_TRACE(chart.labels);
    const std::string plot = BarPlot("col", "clustered", Series(0, kRed, {4, 1}, chart.seriesLabels),
                                     chart.plotLabels + "<c:axId val=\"1\"/><c:axId val=\"2\"/>");
    const std::string path = ChartPdf(ChartSpace(plot), "value-labels");
    EXPECT_EQ(InkWidth(path, AboveSecondColumn(1), 'w') > 0, chart.shown);
  }
}

TEST(EngineChartOptions, ALabelShowsItsValue) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  int widths[2] = {};
  const double values[2] = {1, 1.234567};
  for (size_t i = 0; i < 2; ++i) {
    const std::string plot = BarPlot("col", "clustered", Series(0, kRed, {4, values[i]}, ValueLabels("1")));
    widths[i] = InkWidth(ChartPdf(ChartSpace(plot), "label-value"), AboveSecondColumn(values[i]), 'w');
  }
  // "1" is one figure wide, "1.234567" eight.
  EXPECT_GT(widths[0], 0);
  EXPECT_GT(widths[1], 5 * widths[0]);
}

/// The series' values cached with the number format `code`.
std::string WithSourceFormat(std::string series, const std::string& code) {
  series.insert(series.find("<c:numCache>") + 12, "<c:formatCode>" + code + "</c:formatCode>");
  return series;
}

TEST(EngineChartOptions, LabelsShowTheirValuesInTheNumberFormatTheyAsk) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const auto labels = [](const std::string& code, const char* linked) {
    return "<c:dLbls><c:numFmt formatCode=\"" + code + "\" sourceLinked=\"" + linked +
           "\"/><c:showVal val=\"1\"/></c:dLbls>";
  };
  const auto widthOf = [](const std::string& series) {
    const std::string plot = BarPlot("col", "clustered", series);
    return InkWidth(ChartPdf(ChartSpace(plot), "label-format"), AboveSecondColumn(2), 'w');
  };
  // The second column stands at 2: one figure, or five as "2.000", four as "200%".
  const int plain = widthOf(WithSourceFormat(Series(0, kRed, {4, 2}, ValueLabels("1")), "General"));
  ASSERT_GT(plain, 0);
  const struct {
    const char* name;
    std::string series;
    bool wide;
  } cases[] = {
      {"the labels' own", Series(0, kRed, {4, 2}, labels("0.000", "0")), true},
      {"a percentage", Series(0, kRed, {4, 2}, labels("0%", "0")), true},
      {"the source's, where the labels state none",
       WithSourceFormat(Series(0, kRed, {4, 2}, ValueLabels("1")), "0.000"), true},
      {"the source's, to which the labels are linked",
       WithSourceFormat(Series(0, kRed, {4, 2}, labels("General", "1")), "0.000"), true},
      {"linked to a source in General",
       WithSourceFormat(Series(0, kRed, {4, 2}, labels("0.000", "1")), "General"), false},
  };
  for (const auto& chart : cases) {
    SCOPED_TRACE(chart.name);
    EXPECT_EQ(widthOf(chart.series) > 3 * plain, chart.wide);
  }
}

TEST(EngineChartOptions, AValueAxisShowsItsScaleInTheNumberFormatItAsks) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  // Wider labels on the left of the plot leave it less room: its columns move right.
  const auto firstColumn = [](const std::string& axisFormat) {
    const std::string axes =
        "<c:catAx><c:axId val=\"1\"/><c:crossAx val=\"2\"/></c:catAx><c:valAx><c:axId "
        "val=\"2\"/>" +
        axisFormat + "<c:crossAx val=\"1\"/></c:valAx>";
    const std::string path =
        ChartPdf(ChartSpace(BarPlot("col", "clustered", Series(0, kRed, {4, 1})) + axes), "axis-format");
    const std::vector<int> centres = RedColumnCentres(path);
    return centres.empty() ? 0 : centres.front();
  };
  const int plain = firstColumn("");
  ASSERT_GT(plain, 0);
  EXPECT_GT(firstColumn("<c:numFmt formatCode=\"#,##0.000\" sourceLinked=\"0\"/>"), plain + 4);
  EXPECT_NEAR(firstColumn("<c:numFmt formatCode=\"#,##0.000\" sourceLinked=\"1\"/>"), plain, 1);
}

TEST(EngineChartOptions, PercentLabelsStandInTheirSlices) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  // Yellow slices of 3 and 1: the first slice's label lies down and right of the centre.
  const std::string yellow = "<c:spPr><a:solidFill><a:srgbClr val=\"FFFF00\"/></a:solidFill></c:spPr>";
  const std::string points =
      "<c:dPt><c:idx val=\"0\"/>" + yellow + "</c:dPt><c:dPt><c:idx val=\"1\"/>" + yellow + "</c:dPt>";
  const double reach = kPieRadius * 0.65 * 0.7071;
  const GridBox label{kPieCentreX + reach - 15, kPieCentreY + reach - 7, 30, 12, 30, 12};
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown);
    const std::string labels = shown ? "<c:dLbls><c:showPercent val=\"1\"/></c:dLbls>" : "";
    const std::string plot = "<c:pieChart>" + Series(0, kYellow, {3, 1}, points + labels) + "</c:pieChart>";
    EXPECT_EQ(InkWidth(ChartPdf(ChartSpace(plot), "pie-labels"), label, 'y') > 0, shown);
  }
}

/// A red column plot on axes 1 and 2, and a blue line plot on axes 3 and 4: a second value axis
/// on the right when `secondary`, else the column plot's axes.
std::string ColumnsAndLine(bool secondary) {
  const std::string lineAxes =
      secondary ? "<c:axId val=\"3\"/><c:axId val=\"4\"/>" : "<c:axId val=\"1\"/><c:axId val=\"2\"/>";
  return BarPlot("col", "clustered", Series(0, kRed, {2, 2})) +
         Plot("lineChart", Series(1, kBlue, {1, 3}), "standard", lineAxes) +
         "<c:catAx><c:axId val=\"1\"/><c:crossAx val=\"2\"/></c:catAx><c:valAx><c:axId val=\"2\"/><c:axPos "
         "val=\"l\"/><c:crossAx val=\"1\"/></c:valAx><c:valAx><c:axId val=\"4\"/><c:axPos "
         "val=\"r\"/><c:crossAx "
         "val=\"3\"/></c:valAx><c:catAx><c:axId val=\"3\"/><c:delete val=\"1\"/><c:crossAx "
         "val=\"4\"/></c:catAx>";
}

TEST(EngineChartOptions, ALineOnASecondAxisIsDrawnOverColumnsOnItsOwnScale) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const struct {
    bool secondary;
    double columnTop, lineAtFirst;
  } cases[] = {{true, 1.0, 1.0 / 3.0}, {false, 2.0 / 3.0, 1.0 / 3.0}};
  for (const auto& chart : cases) {
    SCOPED_TRACE(chart.secondary);
    const std::string path = ChartPdf(ChartSpace(ColumnsAndLine(chart.secondary)), "combined");
    const std::vector<int> centres = RedColumnCentres(path);
    ASSERT_EQ(centres.size(), 2u);
    const std::vector<ColourSpan> down = ColourSpansDown(path, centres.front());
    const std::vector<ColourSpan> red = SpansOf(down, 'r'), blue = SpansOf(down, 'b');
    ASSERT_FALSE(red.empty());
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_NEAR(red.front().start, RowAt(chart.columnTop), kSlack);
    EXPECT_NEAR(blue.front().start + blue.front().length / 2, RowAt(chart.lineAtFirst), kSlack);
  }
}

TEST(EngineChartOptions, TheLegendStandsOnTheSideItsPartNames) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  // The chart's frame ends at 305 points down; a legend at the bottom has its keys' middle at 292.
  constexpr int kBottomKeysRow = 292;
  const std::string series = Series(0, kRed, {1, 2}) + Series(1, kBlue, {2, 1});
  const struct {
    const char* position;
    const char* seenAtBottom;
  } cases[] = {{"b", "wrwbw"}, {"r", "w"}};
  for (const auto& chart : cases) {
    SCOPED_TRACE(chart.position);
    std::string space = ChartSpace(BarPlot("col", "clustered", series));
    space.insert(space.find("</c:chart>"),
                 std::string("<c:legend><c:legendPos val=\"") + chart.position + "\"/></c:legend>");
    EXPECT_EQ(ColoursAcross(ChartPdf(space, "legend"), kBottomKeysRow), chart.seenAtBottom);
  }
}

}  // namespace
}  // namespace engine_test
