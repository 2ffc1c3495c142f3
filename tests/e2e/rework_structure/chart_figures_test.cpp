// A floating chart is handed to the rasterizer whole: it becomes the only kid of a "Figure" group
// in its place, which carries the chart's description and its vector picture for the dynamic view.
#include <gtest/gtest.h>

#include <string>

#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "tests/e2e/rework_structure/rework_run.h"

namespace rework_structure {
namespace {

namespace build = standins::document::build;

constexpr int64_t kInch = 914400;

constexpr char kBarChart[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><c:chartSpace "
    "xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\"><c:chart><c:autoTitleDeleted "
    "val=\"1\"/><c:plotArea><c:layout/><c:barChart><c:barDir val=\"col\"/><c:grouping val=\"clustered\"/>"
    "<c:ser><c:idx val=\"0\"/><c:order val=\"0\"/><c:val><c:numRef><c:numCache><c:ptCount val=\"2\"/>"
    "<c:pt idx=\"0\"><c:v>3</c:v></c:pt><c:pt idx=\"1\"><c:v>5</c:v></c:pt></c:numCache></c:numRef>"
    "</c:val></c:ser><c:axId val=\"1\"/><c:axId val=\"2\"/></c:barChart></c:plotArea></c:chart>"
    "</c:chartSpace>";

/// Each element of the first section, indented by depth: its type, classes, alternate text and
/// whether it has alternate presentations.
constexpr char kSectionElements[] = R"(
import sys, pikepdf
pdf = pikepdf.open(sys.argv[1])
def names(value):
  if value is None: return '-'
  return ','.join(str(v)[1:] for v in (value if isinstance(value, pikepdf.Array) else [value]))
def walk(node, depth):
  if isinstance(node, pikepdf.Array):
    for kid in node: walk(kid, depth)
  elif isinstance(node, pikepdf.Dictionary) and '/S' in node:
    if depth > 0:
      alt = str(node.get('/Alt')) if node.get('/Alt') is not None else '-'
      print('  ' * (depth - 1) + str(node.S)[1:], names(node.get('/C')), alt or '-', '/AF' in node)
    walk(node.get('/K'), depth + 1)
section = pdf.Root.StructTreeRoot.K
section = section[0] if isinstance(section, pikepdf.Array) else section
while section.S != '/Sect': section = section.K[0] if isinstance(section.K, pikepdf.Array) else section.K
walk(section, 0)
)";

TEST(ChartFigures, AFloatingChartIsGroupedWholeIntoAFigureWithItsPicture) {
  if (!ConvertedDocument::HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const std::string docx =
      build::DocxBuilder()
          .Paragraph("Sales by quarter", build::FloatingChart(kBarChart, "Sales", 4 * kInch, 2 * kInch))
          .Paragraph("After the chart")
          .Bytes();
  ConvertedDocument document;
  ASSERT_EQ(document.Convert(docx), "");
  EXPECT_EQ(document.RunPikepdf(kSectionElements),
            "P - - False\n"
            "Figure vectorizedContent Sales True\n"
            "  Chart - - False\n"
            "P - - False\n");
}

}  // namespace
}  // namespace rework_structure
