// Where shapes lie: the box tests, the box from content, the layout attributes and the box
// computed from Word before tagging.
#include <gtest/gtest.h>

#include "module/include/hft_table.h"
#include "module/marking/element_table.h"
#include "module/media/c3d_data.h"
#include "module/structmodel/paragraph.h"
#include "module/structmodel/shape_geometry.h"
#include "module/structmodel/shapes.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/print/page_tag_record.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/fixed.h"
#include "platform/pdf/positions.h"
#include "tests/module/print_tree/print_tree_fixture.h"
#include "tests/module/print_tree/tree_dump.h"

namespace print_tree_test {
namespace {

// The box runs from 100 to 200 in both directions, and a point on its edge does not count as
// inside.
TEST_F(PrintTreeTest, BoxTestsAreStrict) {
  vlmx::CNonInlineShape shape;
  const float box[4] = {100, 100, 200, 200};
  std::copy(std::begin(box), std::end(box), shape.m_box);
  EXPECT_TRUE(vlmx::RectInsideBox(shape, 110, 110, 190, 190));
  EXPECT_FALSE(vlmx::RectInsideBox(shape, 100, 110, 190, 190));  // on the left edge
  // The last argument decides whether a partial overlap is enough. The corner at 150, 150 lies
  // inside the box and the opposite one at 250, 250 does not, so the same rectangle fails with
  // false and passes with true.
  EXPECT_FALSE(vlmx::RectOverlapsBox(shape, 150, 150, 250, 250, false));
  EXPECT_TRUE(vlmx::RectOverlapsBox(shape, 150, 150, 250, 250, true));   // one corner inside
  EXPECT_FALSE(vlmx::RectOverlapsBox(shape, 200, 200, 250, 250, true));  // touching only
}

// The result is the length plus one less the number of words: "a b" gives 3 + 1 - 2 = 2, and three
// spaces give 3 + 1 - 0 = 4. Null gives 0 and not 1.
TEST(TextLengthLessWordCount, CountsWordsOverTheWholeText) {
  EXPECT_EQ(vlmx::TextLengthLessWordCount(nullptr), 0);
  EXPECT_EQ(vlmx::TextLengthLessWordCount(u"a b"), 2);
  EXPECT_EQ(vlmx::TextLengthLessWordCount(u"   "), 4);
  // The second word starts after 300 characters, so a count that stopped early would miss it.
  const std::u16string longText(300, u'x');
  EXPECT_EQ(vlmx::TextLengthLessWordCount((longText + u" y").c_str()), 302 + 1 - 2);
}

// None of the three shapes has page content, so no BBox may appear. The placement still depends on
// the kind of shape: inline, block for a floating one, and no Layout attributes at all for a text
// box.
TEST_F(PrintTreeTest, LayoutOfShapesWithoutContentLeavesTheUnknownBoxOut) {
  vlmx::CInlineShape inlineShape;
  inlineShape.m_altText = u"Logo";
  vlmx::WriteLayoutAttributes(inlineShape);
  inlineShape.AttachAttributesAndClass();
  EXPECT_EQ(DumpElement(inlineShape.m_element), "InlineShape Layout{Placement=/Inline}\n");

  vlmx::CNonInlineShape floating;
  // Margin offsets are fixed-point numbers, while the page width below is in plain points. Neither
  // makes up for the unknown box.
  floating.m_leftMarginOffset = 10 * pdf::kFixedOne;
  floating.m_rightMarginOffset = 20 * pdf::kFixedOne;
  vlmx::PageTagRecord page;
  page.m_pageWidth = 612;
  vlmx::WriteLayoutAttributes(floating, page);
  floating.AttachAttributesAndClass();
  EXPECT_EQ(DumpElement(floating.m_element), "Shape Layout{Placement=/Block}\n");

  vlmx::CNonInlineShape textBox;
  textBox.m_isTextBox = 1;
  vlmx::WriteLayoutAttributes(textBox, page);
  textBox.AttachAttributesAndClass();
  EXPECT_EQ(DumpElement(textBox.m_element), "Shape\n");
}

TEST_F(PrintTreeTest, AShapeShownByItsAnnotationTakesTheAnnotationsBox) {
  TagPageWithText("BT /F1 12 Tf 72 700 Td (x) Tj ET");
  vlmx::CInlineShape model;
  model.m_3dData = std::make_unique<vlmx::C3DData>(72.0f, 80.0f, 216.0f, 190.0f, false);
  // The order is left, top, right, bottom, so 710 stands before 602 here, but the BBox in the dump
  // puts the lower edge first.
  const pdf::FixedRect rect{72 * pdf::kFixedOne, 710 * pdf::kFixedOne, 216 * pdf::kFixedOne,
                            602 * pdf::kFixedOne};
  // This is not the page being tagged: SetUp had already added a page before TagPageWithText put
  // its own after the last one.
  const pdf::Page page = vlmx::CallHost(pdf::DocModel::AcquirePage, Pdf(), 0);
  model.m_3dData->m_annotation =
      vlmx::CallHost(pdf::DocModel::CreateAnnotation, page, pdf::kAfterLast, vlmx::MakeAtom("3D"), &rect);
  vlmx::CallHost(pdf::DocModel::ReleasePage, page);
  vlmx::WriteLayoutAttributes(model);
  model.AttachAttributesAndClass();
  // The 710 shows where the box comes from: it is the annotation's top edge and is not among the
  // numbers given to the 3D data.
  EXPECT_EQ(DumpElement(model.m_element), "InlineShape Layout{BBox=[72 602 216 710] Placement=/Inline}\n");
}

// Drawing sizes are in EMU, 12700 to the point: the offsets 914400 and 1828800 are 72 and 144
// points, the extent is 100 by 50, and the line is 1 point wide.
TEST_F(PrintTreeTest, FloatingShapeBoxFromWord) {
  allowedGaps = {"unknown member GutterPos"};
  Open(DocxBuilder().RawBlock(
      "<w:p><w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"3\"><wp:positionH "
      "relativeFrom=\"page\">"
      "<wp:posOffset>914400</wp:posOffset></wp:positionH><wp:positionV relativeFrom=\"page\">"
      "<wp:posOffset>1828800</wp:posOffset></wp:positionV><wp:extent cx=\"1270000\" cy=\"635000\"/>"
      "<wp:wrapNone/><wp:docPr id=\"7\" name=\"Box\"/><a:graphic><a:graphicData "
      "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"><wps:wsp><wps:cNvSpPr/>"
      "<wps:spPr><a:prstGeom prst=\"rect\"/><a:ln w=\"12700\"/></wps:spPr><wps:bodyPr/></wps:wsp>"
      "</a:graphicData></a:graphic></wp:anchor></w:drawing></w:r></w:p>"));
  vlmx::CNonInlineShape shape;
  vlmx::ComputeShapePageBox(shape, document.Shapes().Item(1));
  // Width and height are those of the shape itself; the outline space goes into the box only.
  EXPECT_DOUBLE_EQ(shape.m_width, 100.0);
  EXPECT_DOUBLE_EQ(shape.m_height, 50.0);
  // 72 and 144 points from the page corner, 5 points of outline space (1-point line + 4).
  EXPECT_FLOAT_EQ(shape.m_box[0], 67.0f);
  EXPECT_FLOAT_EQ(shape.m_box[1], 139.0f);
  EXPECT_FLOAT_EQ(shape.m_box[2], 177.0f);
  EXPECT_FLOAT_EQ(shape.m_box[3], 199.0f);
}

TEST_F(PrintTreeTest, AnchorParagraphIsFoundByTheNumberOfItsId) {
  Open(DocxBuilder().Paragraph("zero").Paragraph("one"));
  vlmx::CElementTable table(1, 2500, 0, 1);
  std::vector<vlmx::CParagraph*> owned;
  // The table gets three paragraphs while Word has two, so a match by position could not lead to
  // the last one.
  for (int i = 0; i < 3; ++i) {
    owned.push_back(new vlmx::CParagraph());
    table.AddElement(0, 0, owned.back());
  }
  const word::Paragraphs words = document.Paragraphs();
  // Digits at the start of the id are the index into the table: "2P" leads from Word's first
  // paragraph to the element at index 2. An id that starts with a letter leads to index 0,
  // whatever digits follow.
  words.Item(1).SetID(u"2P");
  words.Item(2).SetID(u"P9");
  vlmx::CNonInlineShape numbered;
  vlmx::ResolveAnchorParagraph(numbered, words.Item(1).Range(), table);
  EXPECT_EQ(numbered.m_anchorParagraph, owned[2]);
  EXPECT_EQ(owned[2]->HasAnchoredShape(), 1);
  vlmx::CNonInlineShape lettered;  // "P9" reads as number 0
  vlmx::ResolveAnchorParagraph(lettered, words.Item(2).Range(), table);
  EXPECT_EQ(lettered.m_anchorParagraph, owned[0]);
}

}  // namespace
}  // namespace print_tree_test
