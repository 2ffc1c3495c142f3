// Chart parts for the engine's chart tests: series, plots and the chart space around them, and
// the PDF of a document that shows one chart.
#pragma once

#include <string>
#include <vector>

namespace engine_test {

/// The chart stands inline at the left margin (72 points) of the first line, four inches by
/// three. Without a title, legend or a second axis its plot runs from about 86 to 346 points
/// across and, below the line's leading, 99 to 284 down.
inline constexpr int64_t kChartWidthEmu = 4 * 914400, kChartHeightEmu = 3 * 914400;
inline constexpr int kPlotTop = 99, kPlotBottom = 284;

/// A series named S<index> of categories A, B, ... in `colour` (none stated where it is empty);
/// `extra` (c:dPt, c:dLbls) goes where the schema puts it, before the categories.
std::string Series(int index, const std::string& colour, const std::vector<double>& values,
                   const std::string& extra = "");
/// The chart space of a plot area that holds `plot` (plot elements and axes).
std::string ChartSpace(const std::string& plot);
/// A c:barChart; `extra` (c:dLbls, c:axId) follows the series.
std::string BarPlot(const char* direction, const char* grouping, const std::string& series,
                    const std::string& extra = "<c:axId val=\"1\"/><c:axId val=\"2\"/>");
/// A plot of another kind (c:lineChart, c:areaChart, ...) in a grouping.
std::string Plot(const char* element, const std::string& series, const char* grouping = "standard",
                 const std::string& extra = "");
/// The tagged PDF of a document whose one paragraph holds the chart; `themeColours` are the
/// children of its theme's colour scheme (Office's where empty).
std::string ChartPdf(const std::string& chartSpace, const std::string& name,
                     const std::string& themeColours = "");

}  // namespace engine_test
