// A chart's series take the colours its part states, theme colours resolved through the
// document's theme with their modifiers, and those that state none the theme's accents in turn,
// as the rendered page shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart_parts.h"
#include "engine_fixture.h"
#include "render_probe.h"

namespace engine_test {
namespace {

/// Accents red, blue and yellow, and a dark blue that its modifiers lighten.
constexpr char kTheme[] =
    "<a:accent1><a:srgbClr val=\"FF0000\"/></a:accent1><a:accent2><a:srgbClr val=\"0000FF\"/></a:accent2>"
    "<a:accent3><a:srgbClr val=\"FFFF00\"/></a:accent3><a:accent4><a:srgbClr val=\"000080\"/></a:accent4>";

/// A series of `values` whose shape properties are `properties`.
std::string SeriesIn(int index, const std::string& properties, const std::vector<double>& values) {
  std::string series = Series(index, "", values);
  series.insert(series.find("</c:tx>") + 7, properties);
  return series;
}

std::string SchemeFill(const std::string& colour) {
  return "<c:spPr><a:solidFill>" + colour + "</a:solidFill></c:spPr>";
}

/// The colours of the columns along a row just above the plot's bottom, in order.
std::string ColumnColours(const std::string& series, const char* name) {
  std::string seen;
  for (const ColourSpan& span : ColourSpansAcross(
           ChartPdf(ChartSpace(BarPlot("col", "clustered", series)), name, kTheme), kPlotBottom - 4))
    if (span.colour != 'w' && span.length > 2) seen += span.colour;
  return seen;
}

TEST(EngineChartColours, SeriesWithoutAColourTakeTheThemesAccentsInTurn) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const std::string series = Series(0, "", {1, 1}) + Series(1, "", {1, 1}) + Series(2, "", {1, 1});
  EXPECT_EQ(ColumnColours(series, "accents"), "rbyrby");
}

TEST(EngineChartColours, ThemeColoursResolveThroughTheDocumentsTheme) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  // accent4 lightened: a lightness of a quarter halved and raised by a half, 64 64 255.
  const std::string lightened =
      "<a:schemeClr val=\"accent4\"><a:lumMod val=\"50000\"/><a:lumOff val=\"50000\"/></a:schemeClr>";
  const std::string series = SeriesIn(0, SchemeFill(lightened), {1, 1}) +
                             SeriesIn(1, SchemeFill("<a:schemeClr val=\"accent3\"/>"), {1, 1});
  EXPECT_EQ(ColumnColours(series, "scheme-colours"), "byby");
}

}  // namespace
}  // namespace engine_test
