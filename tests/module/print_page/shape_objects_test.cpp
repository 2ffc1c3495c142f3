// The shape steps: page objects inside a Word shape's box become the shape's marked content,
// 3D shapes keep their annotation instead, and outlines of the comparison print give floating
// shapes their boxes.
#include <gtest/gtest.h>

#include "module/include/hft_table.h"
#include "module/media/c3d_data.h"
#include "module/media/rich_media_data.h"
#include "module/structmodel/paragraph.h"
#include "module/structmodel/shapes.h"
#include "module/tagging/print/shape_objects.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/struct_read.h"
#include "tests/module/print_page/print_page_fixture.h"

namespace print_page_test {
namespace {

using vlmx::CallHost;

// Checks how printed page objects are matched to the Word shape whose box they lie in, and what is
// then written for them. Each test draws squares or outlines, hangs shapes into the inline or
// floating list of pageRecord, hands page objects to the tagging functions one by one, and reads
// the outcome from the output content and the shapes' fields. pageRecord.m_currentElement carries
// over between calls and decides whether an object joins the open container, so the order of calls
// matters.
class ShapeObjectsTest : public PrintPageTest {
 protected:
  pdf::ContentObject Object(int32_t index) {
    return CallHost(pdf::PageEditRead::ObjectAt, pageRecord.m_pageContent, index);
  }
  // The sides are in points measured down from the top of the page, so top is the smaller number,
  // unlike in PDF coordinates. On a letter page, 792 points high, y 650 becomes 142.
  static void SetBox(vlmx::CShape& shape, float left, float top, float right, float bottom) {
    shape.m_box[0] = left;
    shape.m_box[1] = top;
    shape.m_box[2] = right;
    shape.m_box[3] = bottom;
  }
  std::string Output() { return DumpContent(pageRecord.m_outputContent); }
};

// Squares of 50 points at x 100, y 600 (top-down 142 to 192), and at x 400.
const char* const kThreeSquares =
    "100 600 50 50 re f\n100 600 50 50 re f\n100 600 50 50 re f\n400 600 50 50 re f\n";

TEST_F(ShapeObjectsTest, ObjectsOfAnInlineShapeShareAContainerUntilSomethingElseComes) {
  AddPage(kThreeSquares);
  vlmx::CParagraph paragraph;
  vlmx::CInlineShape shape;
  // The shape's element is placed under its parent's element, which is why the paragraph is set
  // here and its tree is dumped below.
  shape.m_parent = &paragraph;
  SetBox(shape, 90, 130, 160, 200);
  pageRecord.m_inlineShapes = &shape;
  EXPECT_TRUE(vlmx::TagInlineShapeObject(pageRecord, Object(0)));
  EXPECT_TRUE(vlmx::TagInlineShapeObject(pageRecord, Object(1)));
  // The second square joined the first one's container because the shape's element was still
  // current. With that cleared, the third must open a new container.
  pageRecord.m_currentElement = {};  // a paragraph run came in between
  EXPECT_TRUE(vlmx::TagInlineShapeObject(pageRecord, Object(2)));
  EXPECT_FALSE(vlmx::TagInlineShapeObject(pageRecord, Object(3)));
  EXPECT_EQ(Output(), "InlineShape[Path Path] InlineShape[Path]");
  // Two containers in the content still belong to a single element in the tree.
  EXPECT_EQ(DumpElement(paragraph.m_element), "P[InlineShape]");
  // A new paragraph starts with this flag at 1; tagging an object of its shape takes it to 0.
  EXPECT_EQ(paragraph.m_containerFlag, 0);
  EXPECT_EQ(shape.m_empty, 0);
  EXPECT_EQ(pageRecord.m_lastTaggedElement, &shape);
}

TEST_F(ShapeObjectsTest, ContainmentInAnyShapeComesBeforeACornerInOne) {
  AddPage(kThreeSquares);
  vlmx::CParagraph paragraph;
  vlmx::CInlineShape corner, holder;
  corner.m_parent = holder.m_parent = &paragraph;
  // The square spans 100 to 150 across and 142 to 192 down, so only its corner at (150, 192) falls
  // inside. This shape stands first in the list and must still lose to the one that holds the
  // whole square.
  SetBox(corner, 140, 180, 300, 300);  // holds the square's bottom-right corner only
  SetBox(holder, 90, 130, 160, 200);
  corner.m_nextShape = &holder;
  pageRecord.m_inlineShapes = &corner;
  EXPECT_TRUE(vlmx::TagInlineShapeObject(pageRecord, Object(0)));
  EXPECT_EQ(pageRecord.m_lastTaggedElement, &holder);
  // A closed shape takes no more objects, so the same square now falls to the shape that holds
  // just its corner.
  holder.m_closed = 1;
  EXPECT_TRUE(vlmx::TagInlineShapeObject(pageRecord, Object(1)));
  EXPECT_EQ(pageRecord.m_lastTaggedElement, &corner);
}

TEST_F(ShapeObjectsTest, FloatingShapesWithTextOrAWritten3DAnnotationTakeNoPrintedObject) {
  AddPage(kThreeSquares);
  vlmx::CNonInlineShape textBox, model;
  SetBox(textBox, 90, 130, 160, 200);
  SetBox(model, 90, 130, 160, 200);
  textBox.m_isTextBox = 1;
  // Both shapes have the same box and the text box comes first, so reaching the model proves that
  // the text box was passed over.
  textBox.m_nextShape = &model;
  model.m_3dData = std::make_unique<vlmx::C3DData>(0.0f, 0.0f, 10.0f, 10.0f, true);
  model.m_3dData->m_written = 1;
  pageRecord.m_floatingShapes = &textBox;
  // The result is true although nothing is written: the object counts as handled, and the caller
  // must not tag it again as something else.
  EXPECT_TRUE(vlmx::TagFloatingShapeObject(pageRecord, Object(0)));
  EXPECT_EQ(pageRecord.m_lastTaggedElement, &model);
  EXPECT_EQ(Output(), "");  // the annotation stands for the printed object
  EXPECT_EQ(model.m_empty, 0);
  EXPECT_EQ(textBox.m_empty, 1);
}

TEST_F(ShapeObjectsTest, AFloatingMediaShapeWithoutAnAnnotationKeepsItsPrintedObjectsAndTriesOnce) {
  AddPage(kThreeSquares);
  vlmx::CNonInlineShape player;
  SetBox(player, 90, 130, 160, 200);
  player.m_richMediaFlag = 1;
  player.m_richMedia = std::make_unique<vlmx::CRichMediaData>(90.0f, 130.0f, 160.0f, 200.0f);
  pageRecord.m_floatingShapes = &player;  // no player file: no annotation can be built
  EXPECT_TRUE(vlmx::TagFloatingShapeObject(pageRecord, Object(0)));
  ASSERT_TRUE(player.m_richMedia->m_annotation.IsNone());
  // Clearing the current element makes the second square start its own container, so the shape is
  // handled afresh and still gains no annotation.
  pageRecord.m_currentElement = {};
  EXPECT_TRUE(vlmx::TagFloatingShapeObject(pageRecord, Object(1)));
  EXPECT_EQ(Output(), "Shape[Path] Shape[Path]");
  EXPECT_EQ(Annotations(), 0);
}

TEST_F(ShapeObjectsTest, AFloatingShapesObjectGoesUnderItsElement) {
  AddPage(kThreeSquares);
  vlmx::CNonInlineShape shape;
  SetBox(shape, 90, 130, 160, 200);
  pageRecord.m_floatingShapes = &shape;
  EXPECT_TRUE(vlmx::TagFloatingShapeObject(pageRecord, Object(0)));
  EXPECT_EQ(Output(), "Shape[Path]");
  // The one container is the element's only kid.
  EXPECT_EQ(CallHost(pdf::StructRead::KidCount, shape.m_element), 1);
}

TEST_F(ShapeObjectsTest, AYellowOutlineGivesTheFirstShapeOfItsSizeItsBox) {
  // A stroked yellow outline 56 x 40 points at x 100, y 600 (top-down 152 to 192).
  AddPage("1 1 0 RG 100 600 56 40 re S\n0 0 1 RG 100 600 56 40 re S\n");
  const struct {
    double width, height;
    bool matches;
  } cases[] = {{48, 42, false}, {50, 42, true}, {53, 38, true}};
  // Each case has a fresh shape, so a match in one case cannot carry over into the next.
  for (const auto& c : cases) {
    vlmx::CNonInlineShape shape;
    shape.m_width = c.width;
    shape.m_height = c.height;
    pageRecord.m_floatingShapes = &shape;
    // Both outlines have the same place and size, so colour alone tells them apart. The blue one
    // goes first, while the flag is still 0 and a wrong match would show.
    vlmx::MatchFloatingShapeOutline(pageRecord, Object(1));  // blue: never
    EXPECT_EQ(shape.m_taggingPassFlag, 0);
    vlmx::MatchFloatingShapeOutline(pageRecord, Object(0));
    EXPECT_EQ(shape.m_taggingPassFlag != 0, c.matches) << c.width << " x " << c.height;
    if (c.matches) {
      // The outline covers 100 to 156 across and 152 to 192 down; the box stored in the shape is
      // one point larger on each side.
      EXPECT_EQ((std::vector<float>(shape.m_box, shape.m_box + 4)), (std::vector<float>{99, 151, 157, 193}));
    }
  }
  // The shapes were local to the loop body, so the record would otherwise keep a pointer to an
  // object that has ended.
  pageRecord.m_floatingShapes = nullptr;
}

}  // namespace
}  // namespace print_page_test
