// Floating shapes after the first print: elements filed per page, the small-page margins and
// the join of a shape link with the hyperlink base.
#include "module/capture/floating_shapes.h"

#include "module/capture/floating_shape_link.h"
#include "module/capture/floating_shape_margins.h"
#include "module/capture/paragraph_structure.h"
#include "module/structmodel/shapes.h"
#include "platform/pdf/fixed.h"
#include "tests/module/print_colour/print_colour_fixture.h"

namespace print_colour_test {
namespace {

using standins::document::build::FloatingPicture;
using standins::document::build::TextBox;

// These tests cover the arithmetic and the capture of floating shapes. Margin widening and link
// joining are plain functions and are checked with values alone. The capture tests need a document
// and a fixed order: the paragraph-structure pass runs first, then AcquireNonInlineShapesInfo
// works with element table 1. The shapes of a page form a chain through m_nextShape that starts at
// prep.floatingShapePages, indexed by page from zero.
TEST(FloatingShapeMarginsTest, ASmallPageWidensItsMarginsToLetterInTheirRatio) {
  // Letter is 612 points wide, so a page of 432 leaves 180 to share out. Margins of 36 and 72
  // stand 1 to 2 and take 60 and 120 of it, which gives 96 and 192.
  const vlmx::SideMargins small = vlmx::WidenMarginsToLetter(432.0f, 36.0f, 72.0f);
  EXPECT_FLOAT_EQ(small.left, 96.0f);
  EXPECT_FLOAT_EQ(small.right, 192.0f);
  // The fixed format has 16 fraction bits: 96 * 65536 = 6291456.
  EXPECT_EQ(pdf::FloatToFixed(small.left), 6291456);
  EXPECT_EQ(pdf::FloatToFixed(small.right), 12582912);
  // With both margins zero there is no ratio to divide by, so each side takes half of the 180
  // spare points.
  const vlmx::SideMargins bare = vlmx::WidenMarginsToLetter(432.0f, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(bare.left, 90.0f) << "no margins: the spare width is split evenly";
  EXPECT_FLOAT_EQ(bare.right, 90.0f);
}

TEST(FloatingShapeLinkTest, ARelativeAddressJoinsTheBaseWithOneSeparatorAdded) {
  struct Case {
    std::u16string base, address, joined;
  };
  // A separator is added only when neither side brings one. When both do, both are kept, as the
  // doubled backslash in the fourth case shows. The web base gets a forward slash instead of a
  // backslash.
  const Case cases[] = {
      {u"C:\\docs", u"media\\clip.doc", u"C:\\docs\\media\\clip.doc"},
      {u"C:\\docs\\", u"media\\clip.doc", u"C:\\docs\\media\\clip.doc"},
      {u"C:\\docs", u"\\media\\clip.doc", u"C:\\docs\\media\\clip.doc"},
      {u"C:\\docs\\", u"\\media\\clip.doc", u"C:\\docs\\\\media\\clip.doc"},
      {u"http://example.com/docs", u"a.html", u"http://example.com/docs/a.html"},
  };
  for (const Case& c : cases) EXPECT_EQ(vlmx::JoinShapeLinkBase(c.base, c.address), c.joined);
}

class FloatingShapesTest : public PrintColourTest {};

TEST_F(FloatingShapesTest, ShapesAndTextBoxesAreFiledOnTheirPage) {
  vlmx::DocPrepContext& prep = Open(
      DocxBuilder().Paragraph("Picture here", FloatingPicture("Logo")).Paragraph("Box", TextBox("Inside")),
      2);
  ASSERT_TRUE(vlmx::ColorAndPopulateParagraphStructure(prep));
  vlmx::AcquireNonInlineShapesInfo(prep, document, *prep.elementTables[1]);

  ASSERT_EQ(prep.floatingShapePages.size(), 2u);
  EXPECT_EQ(prep.framePages, std::vector<bool>({false, false}));
  const vlmx::CNonInlineShape* first = prep.floatingShapePages[0];
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->m_isTextBox, 0);
  const auto* second = dynamic_cast<const vlmx::CNonInlineShape*>(first->m_nextShape);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->m_isTextBox, 1);
  ASSERT_NE(second->m_listsAndParas, nullptr);
  EXPECT_EQ(second->m_nextShape, nullptr);
  // The second page holds no shape, so its slot stays null; a walk over the pages has to expect
  // that.
  EXPECT_EQ(prep.floatingShapePages[1], nullptr);
  EXPECT_EQ(prep.floatingShapes.size(), 2u);
  // This page already has Letter width, so the offset is the document's own left margin, in fixed
  // point and not widened.
  EXPECT_EQ(first->m_leftMarginOffset,
            pdf::FloatToFixed(static_cast<float>(document.PageSetup().LeftMargin())));
  EXPECT_FLOAT_EQ(first->m_pageWidth, 612.0f);
  // The head of the chain is its own parent, so a walk up m_parent that waits for null would not
  // end here.
  EXPECT_EQ(first->m_parent, first);
}

TEST_F(FloatingShapesTest, AShapeWithoutTextGetsTheComparisonOutline) {
  vlmx::DocPrepContext& prep = Open(DocxBuilder().Paragraph("Picture here", FloatingPicture("Logo")));
  ASSERT_TRUE(vlmx::ColorAndPopulateParagraphStructure(prep));
  vlmx::AcquireNonInlineShapesInfo(prep, document, *prep.elementTables[1]);
  const word::LineFormat line = document.Shapes().Item(1).Line();
  EXPECT_NE(line.Visible(), 0);
  EXPECT_DOUBLE_EQ(line.Weight(), 0.75);
  // Word keeps red in the lowest byte, so 0x00FFFF is red plus green, which is yellow.
  EXPECT_EQ(line.ForeColor().RGB(), 0x00FFFF);
}

}  // namespace
}  // namespace print_colour_test
