// Charts among the blocks of a section on the dynamic view: filed under their shape identifier
// and left to the rasterizer, without the rest of the rework walking into them.
#include <gtest/gtest.h>

#include <string>

#include "module/tagging/tagging_context.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "tests/module/rework_shapes/scanned_conversion.h"

namespace {

using namespace standins::document::build;
using namespace shapes_test;

/// A chart floating on the page, anchored to the run's paragraph.
Fragment FloatingChart(const std::string& description) {
  return RawInline(
      "<w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"3\"><wp:positionH relativeFrom=\"page\">"
      "<wp:posOffset>914400</wp:posOffset></wp:positionH><wp:positionV relativeFrom=\"page\">"
      "<wp:posOffset>2743200</wp:posOffset></wp:positionV><wp:extent cx=\"2743200\" cy=\"1828800\"/>"
      "<wp:wrapNone/><wp:docPr id=\"77\" name=\"Chart 77\" descr=\"" +
      description +
      "\"/><a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/chart\">"
      "<c:chart r:id=\"rId77\"/></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>");
}

/// The shape keys under which the rework filed elements, with the kids of each filed element.
std::string FiledShapes(const vlmx::TaggingContext& context, const ScannedConversion& conversion) {
  std::string filed;
  for (const auto& [key, elements] : context.m_textBoxMap)
    for (const pdf::Element element : elements)
      filed += std::string(key.begin(), key.end()) + " " + conversion.KidKinds(element) + "|";
  return filed;
}

TEST(ChartBlocks, AChartIsFiledAndPicturedWithoutBeingWalked) {
  ScannedConversion conversion;
  ASSERT_TRUE(
      conversion.Convert(DocxBuilder().Paragraph("anchor", FloatingChart("Umsatz")).Paragraph("next").Bytes(),
                         {.dynamicView = true}));
  ASSERT_EQ(conversion.CreateStructure(), 0);
  EXPECT_EQ(conversion.Tree(),
            "Sect\n"
            "  P \"anchor\"\n"
            "  Figure [alt: Umsatz]\n"
            "    Chart\n"
            "  P \"next\"\n");
  // Filed under its anchor's key; the rasterizer's figure took the chart's place in the list.
  EXPECT_EQ(FiledShapes(conversion.Context(), conversion), "P1 Chart|");
}

// Without the dynamic view a chart only gets its shape's texts.
TEST(ChartBlocks, WithoutTheDynamicViewAChartStaysAsItIs) {
  ScannedConversion conversion;
  ASSERT_TRUE(conversion.Convert(
      DocxBuilder().Paragraph("anchor", FloatingChart("Umsatz")).Paragraph("next").Bytes()));
  ASSERT_EQ(conversion.CreateStructure(), 0);
  EXPECT_EQ(conversion.Tree(),
            "Sect\n"
            "  P \"anchor\"\n"
            "  Chart [alt: Umsatz]\n"
            "  P \"next\"\n");
  EXPECT_EQ(FiledShapes(conversion.Context(), conversion), "");
}

}  // namespace
