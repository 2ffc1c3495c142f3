// The Link annotation over a shape with a hyperlink.
#include <gtest/gtest.h>

#include "module/include/hft_table.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/shapes.h"
#include "platform/pdf/doc_model.h"
#include "tests/module/print_tree/print_tree_fixture.h"
#include "tests/module/print_tree/tree_dump.h"

namespace print_tree_test {
namespace {

using vlmx::CallHost;

// Each test calls CreateLinkAnnotation itself after changing settings or the link. Annotations
// pile up on the one page, so the expected counts carry over from call to call within a test.
class ShapeLinkTest : public PrintTreeTest {
 protected:
  void SetUp() override {
    PrintTreeTest::SetUp();
    TagPageWithText("0 0 1 rg 72 50 100 50 re f\n");
    // The number of pages a bookmark destination is checked against.
    request->docPrep->pageCount = 2;
    request->settings.bookmarkOptionA = 1;  // place links
    request->settings.bookmarkOptionB = 1;  // web links
    shape = std::make_unique<vlmx::CInlineShape>();
    // The box is measured down from the page top, unlike the rectangle drawn above, which counts
    // up from the bottom.
    const float box[4] = {72, 100, 172, 150};
    std::copy(std::begin(box), std::end(box), shape->m_box);
  }
  void TearDown() override {
    shape.reset();
    PrintTreeTest::TearDown();
  }
  int32_t Annotations() { return CallHost(pdf::DocModel::AnnotationCount, pageRecord.m_page); }
  // Dumps the page's first annotation only; a test that adds another has to fetch it by its own
  // index.
  std::string Annotation() {
    return DumpValue(CallHost(pdf::DocModel::AnnotationDictionary,
                              CallHost(pdf::DocModel::AnnotationAt, pageRecord.m_page, 0)));
  }

  std::unique_ptr<vlmx::CInlineShape> shape;
};

// The page is 792 points high, so a box from 100 to 150 below its top becomes 792 - 150 = 642 to
// 792 - 100 = 692 in the annotation's rectangle.
TEST_F(ShapeLinkTest, WebLinkCoversTheBoxFromThePageTop) {
  shape->m_link.m_isExternal = 1;
  shape->m_link.m_target = u"https://example.com/";
  shape->CreateLinkAnnotation(pageRecord.m_page, 792.0f);
  ASSERT_EQ(Annotations(), 1);
  const std::string annotation = Annotation();
  EXPECT_NE(annotation.find("Rect=[72 642 172 692]"), std::string::npos) << annotation;
  EXPECT_NE(annotation.find("URI=(https://example.com/)"), std::string::npos) << annotation;
  EXPECT_FALSE(shape->m_link.m_annotation.IsNone());
}

TEST_F(ShapeLinkTest, FileLinksNeedFileLinksOn) {
  shape->m_link.m_isExternal = 1;
  shape->m_link.m_target = u"C:\\docs\\a.pdf";
  // Web links are on, but a file path is not a web link, so nothing is placed until the third
  // option is set.
  shape->CreateLinkAnnotation(pageRecord.m_page, 792.0f);
  EXPECT_EQ(Annotations(), 0);
  request->settings.bookmarkOptionC = 1;
  // With this set the annotation is still placed but carries no action.
  request->settings.pdfAConformance = 1;
  shape->CreateLinkAnnotation(pageRecord.m_page, 792.0f);
  ASSERT_EQ(Annotations(), 1);
  // The space before the key keeps longer keys that end in A from matching.
  EXPECT_EQ(Annotation().find(" A="), std::string::npos) << Annotation();
}

// Three calls on the same shape: a page beyond the document keeps the annotation without an
// action, a page outside the converted range loses the annotation, and a page within both gets a
// GoTo action.
TEST_F(ShapeLinkTest, BookmarkLinksOutsideThePagesLoseTheirAnnotationOrAction) {
  shape->m_link.m_destinationPage = 3;  // beyond the document's two pages
  shape->CreateLinkAnnotation(pageRecord.m_page, 792.0f);
  ASSERT_EQ(Annotations(), 1);
  EXPECT_EQ(Annotation().find(" A="), std::string::npos) << Annotation();

  request->settings.firstPage = 1;
  request->settings.lastPage = 1;
  shape->m_link.m_destinationPage = 2;  // outside the converted range: taken off the page
  shape->CreateLinkAnnotation(pageRecord.m_page, 792.0f);
  // The one left is from the first call. The link's own handle is none all the same, since it
  // follows the latest call.
  EXPECT_EQ(Annotations(), 1);
  EXPECT_TRUE(shape->m_link.m_annotation.IsNone());

  request->settings.lastPage = -1;
  shape->m_link.m_destinationPage = 1;
  shape->CreateLinkAnnotation(pageRecord.m_page, 792.0f);
  // Index 0 is still the annotation from the first call, so the new one is read at index 1.
  ASSERT_EQ(Annotations(), 2);
  const std::string annotation = DumpValue(CallHost(
      pdf::DocModel::AnnotationDictionary, CallHost(pdf::DocModel::AnnotationAt, pageRecord.m_page, 1)));
  EXPECT_NE(annotation.find("S=/GoTo"), std::string::npos) << annotation;
}

}  // namespace
}  // namespace print_tree_test
