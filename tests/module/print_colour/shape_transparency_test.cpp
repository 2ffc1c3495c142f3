// Shape transparency on the print route: recorded and taken away before the print, the marker
// fills after it.
#include "module/marking/shape_transparency.h"

#include "module/marking/transparency_record.h"
#include "tests/module/print_colour/print_colour_fixture.h"

namespace print_colour_test {
namespace {

using standins::document::build::RawInline;

/// A floating rectangle with a solid fill of the given colour and alpha (100000 is opaque).
std::string FilledShape(int id, const std::string& rgb, int alpha,
                        const std::string& wrap = "<wp:wrapNone/>") {
  // The id also gives the stacking order, the name and the description "Box n", which Word returns
  // as the alternative text the tests compare.
  const std::string n = std::to_string(id);
  // Positions and sizes are in EMU, 914400 to the inch, so each shape is an inch square and lies
  // at the same spot on the page.
  return "<w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"" + n +
         "\"><wp:positionH relativeFrom=\"page\"><wp:posOffset>914400</wp:posOffset></wp:positionH>"
         "<wp:positionV relativeFrom=\"page\"><wp:posOffset>914400</wp:posOffset></wp:positionV>"
         "<wp:extent cx=\"914400\" cy=\"914400\"/>" +
         wrap + "<wp:docPr id=\"" + n + "\" name=\"Rectangle " + n + "\" descr=\"Box " + n +
         "\"/><a:graphic><a:graphicData "
         "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\">"
         "<wps:wsp><wps:spPr><a:prstGeom prst=\"rect\"/><a:solidFill><a:srgbClr val=\"" +
         rgb + "\"><a:alpha val=\"" + std::to_string(alpha) +
         "\"/></a:srgbClr></a:solidFill></wps:spPr><wps:bodyPr/></wps:wsp></a:graphicData></a:graphic>"
         "</wp:anchor></w:drawing></w:r>";
}

// The tests keep the order of the print route: MarkTransparentShapes records the see-through
// shapes, makes them opaque and marks their alternative text, and ColorShapeFills later gives
// marked and unmarked shapes different fills. Run the other way round, the second step would find
// no marks.
class ShapeTransparencyTest : public PrintColourTest {};

TEST_F(ShapeTransparencyTest, AHalfTransparentShapeIsRecordedAndPrintedOpaque) {
  vlmx::DocPrepContext& prep = Open(DocxBuilder().Paragraph(
      "Shapes", RawInline(FilledShape(1, "3366CC", 50000)), RawInline(FilledShape(2, "FF0000", 100000))));
  vlmx::MarkTransparentShapes(prep);

  // The second shape has alpha 100000, which is opaque, so it gets no record and keeps its
  // alternative text.
  ASSERT_EQ(prep.shapeTransparencyList.size(), 1u);
  const vlmx::TransparencyRecord& record = *prep.shapeTransparencyList[0];
  // Word counts transparency where the file counts opacity: 1 - 50000 / 100000 = 0.5.
  EXPECT_DOUBLE_EQ(record.fillTransparency, 0.5);
  EXPECT_DOUBLE_EQ(record.shadowTransparency, 0.0);
  EXPECT_EQ(record.shadowVisible, 0);
  // The record keeps the text as it was before the marker prefix went in front of it in the
  // document.
  EXPECT_EQ(record.alternativeText, u"Box 1");
  EXPECT_EQ(record.pageIndex, 0);
  const word::Shape marked = document.Shapes().Item(1);
  EXPECT_DOUBLE_EQ(marked.Fill().Transparency(), 0.0);
  EXPECT_EQ(marked.AlternativeText(), u"___PendVLMXTSBox 1");
  // The file writes 3366CC as red, green, blue, while Word's number has blue in the highest byte,
  // hence 0xCC6633.
  EXPECT_EQ(marked.Fill().ForeColor().RGB(), 0xCC6633) << "the colour stays until the fills are coloured";
  EXPECT_EQ(document.Shapes().Item(2).AlternativeText(), u"Box 2");
}

TEST_F(ShapeTransparencyTest, MarkedShapesAlternateTheirMarkerFillsAndTheOthersTurnBlue) {
  vlmx::DocPrepContext& prep = Open(DocxBuilder().Paragraph(
      "Shapes", RawInline(FilledShape(1, "3366CC", 50000)), RawInline(FilledShape(2, "00FF00", 100000)),
      RawInline(FilledShape(3, "3366CC", 30000)), RawInline(FilledShape(4, "3366CC", 70000))));
  vlmx::MarkTransparentShapes(prep);
  ASSERT_EQ(prep.shapeTransparencyList.size(), 3u);
  vlmx::ColorShapeFills(prep);
  const word::Shapes shapes = document.Shapes();
  // The two marker fills alternate over the marked shapes only. Shapes 1, 3 and 4 get first,
  // second and first again; the unmarked shape 2 between them does not move the turn on.
  EXPECT_EQ(shapes.Item(1).Fill().ForeColor().RGB(), vlmx::marker_fill::FloatingFirst);
  EXPECT_EQ(shapes.Item(2).Fill().ForeColor().RGB(), vlmx::marker_fill::Unmarked);
  EXPECT_EQ(shapes.Item(3).Fill().ForeColor().RGB(), vlmx::marker_fill::FloatingSecond);
  EXPECT_EQ(shapes.Item(4).Fill().ForeColor().RGB(), vlmx::marker_fill::FloatingFirst);
  // The context remembers the last marker fill used, and three marked shapes end on the first one.
  EXPECT_EQ(prep.lastMarkerFillColor, vlmx::marker_fill::FloatingFirst);
}

TEST_F(ShapeTransparencyTest, UnderPdfA1NothingIsRecordedButThroughWrappingBecomesTight) {
  request->settings.conformance = 2;
  vlmx::DocPrepContext& prep = Open(DocxBuilder().Paragraph(
      "Shapes", RawInline(FilledShape(1, "3366CC", 50000, "<wp:wrapThrough wrapText=\"bothSides\"/>"))));
  vlmx::MarkTransparentShapes(prep);
  EXPECT_TRUE(prep.shapeTransparencyList.empty());
  const word::Shape shape = document.Shapes().Item(1);
  // The shape keeps its transparency here, since without a record nothing is taken away from it.
  EXPECT_DOUBLE_EQ(shape.Fill().Transparency(), 0.5);
  // The change of wrapping does not depend on a record: the list is empty and the shape is still
  // set to tight.
  EXPECT_EQ(shape.WrapFormat().Type(), word::WdWrapType::Tight);
}

}  // namespace
}  // namespace print_colour_test
