/*
 * Builds chart markup by joining strings and turns it into a PDF that the chart tests can probe.
 * Series markup goes into a plot, the plot into a chart space, and ChartPdf places that inline in
 * a new document and converts it. Nothing here parses or escapes what it is given, so callers pass
 * well-formed markup, and some insert more by searching for tags written here.
 */
#include "chart_parts.h"

#include "engine_fixture.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

// std::to_string writes six decimals, so 1 is cached as 1.000000 and 1.234567 survives whole, but
// finer digits are rounded off.
std::string Values(const std::vector<double>& values) {
  std::string points;
  for (size_t i = 0; i < values.size(); ++i)
    points += "<c:pt idx=\"" + std::to_string(i) + "\"><c:v>" + std::to_string(values[i]) + "</c:v></c:pt>";
  return "<c:val><c:numRef><c:f>Sheet1!$B$2</c:f><c:numCache><c:ptCount val=\"" +
         std::to_string(values.size()) + "\"/>" + points + "</c:numCache></c:numRef></c:val>";
}

// Names run A, B, C by index, so more than 26 points run past the letters. The cache is a
// strCache, which leaves the values' numCache the only one in a series for a search to find.
std::string Categories(size_t count) {
  std::string points;
  for (size_t i = 0; i < count; ++i)
    points += "<c:pt idx=\"" + std::to_string(i) + "\"><c:v>" + std::string(1, static_cast<char>('A' + i)) +
              "</c:v></c:pt>";
  return "<c:cat><c:strRef><c:strCache><c:ptCount val=\"" + std::to_string(count) + "\"/>" + points +
         "</c:strCache></c:strRef></c:cat>";
}

}  // namespace

// The colour is set on both fill and outline, so it serves columns and lines alike. An empty
// colour writes no c:spPr at all, leaving the choice to the theme or to properties the caller
// inserts after c:tx.
std::string Series(int index, const std::string& colour, const std::vector<double>& values,
                   const std::string& extra) {
  const std::string properties = colour.empty()
                                     ? std::string()
                                     : "<c:spPr><a:solidFill><a:srgbClr val=\"" + colour +
                                           "\"/></a:solidFill><a:ln><a:solidFill><a:srgbClr val=\"" + colour +
                                           "\"/></a:solidFill></a:ln></c:spPr>";
  return "<c:ser><c:idx val=\"" + std::to_string(index) + "\"/><c:order val=\"" + std::to_string(index) +
         "\"/><c:tx><c:v>S" + std::to_string(index) + "</c:v></c:tx>" + properties + extra +
         Categories(values.size()) + Values(values) + "</c:ser>";
}

std::string ChartSpace(const std::string& plot) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><c:chartSpace "
         "xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" "
         "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><c:chart><c:autoTitleDeleted "
         "val=\"1\"/><c:plotArea><c:layout/>" +
         plot + "</c:plotArea></c:chart></c:chartSpace>";
}

std::string BarPlot(const char* direction, const char* grouping, const std::string& series,
                    const std::string& extra) {
  return std::string("<c:barChart><c:barDir val=\"") + direction + "\"/><c:grouping val=\"" + grouping +
         "\"/>" + series + extra + "</c:barChart>";
}

std::string Plot(const char* element, const std::string& series, const char* grouping,
                 const std::string& extra) {
  return std::string("<c:") + element + "><c:grouping val=\"" + grouping + "\"/>" + series + extra +
         "</c:" + element + ">";
}

// Empty theme colours leave the builder's own theme untouched.
std::string ChartPdf(const std::string& chartSpace, const std::string& name,
                     const std::string& themeColours) {
  build::DocxBuilder builder;
  if (!themeColours.empty()) builder.ThemeColors(themeColours);
  const std::string docx =
      builder.Paragraph(build::InlineChart(chartSpace, "Sales", kChartWidthEmu, kChartHeightEmu)).Bytes();
  return ConvertTaggedToFile(docx, name + ".pdf");
}

}  // namespace engine_test
