// The link annotations of inline shapes after the first print.
#include "module/marking/inline_shape_links.h"

#include "platform/pdf/pdf_obj.h"
#include "tests/module/print_colour/print_colour_fixture.h"

namespace print_colour_test {
namespace {

using standins::document::build::Picture;

// The test links the inline shapes of a document whose one picture has no link, then looks in the
// printed PDF for the effect. AnnotsOfFirstPage fetches the Annots entry of the first page's
// dictionary and gives its object type, where Null means that no annotation array was made.
class InlineShapeLinksTest : public PrintColourTest {
 protected:
  pdf::ObjectType AnnotsOfFirstPage() {
    const pdf::Page page = CallHost(pdf::DocModel::AcquirePage, request->pdfDocument, 0);
    const pdf::Object annots =
        CallHost(pdf::PdfObj::DictGetByKey, CallHost(pdf::DocModel::PageDictionary, page), "Annots");
    CallHost(pdf::DocModel::ReleasePage, page);
    return CallHost(pdf::PdfObj::Type, annots);
  }
};

TEST_F(InlineShapeLinksTest, AnInlinePictureWithoutALinkGetsNoAnnotation) {
  // All three options are on, so the missing annotation comes from the picture having no link and
  // not from a switch.
  request->settings.bookmarkOptionA = 1;
  request->settings.bookmarkOptionB = 1;
  request->settings.bookmarkOptionC = 1;
  vlmx::DocPrepContext& prep = Open(DocxBuilder().Paragraph("A picture ", Picture("Chart")));
  vlmx::LinkInlineShapes(prep);
  EXPECT_EQ(AnnotsOfFirstPage(), pdf::ObjectType::Null);
  EXPECT_EQ(document.ActiveWindow().Selection().InlineShapes().Count(), 1)
      << "the shape was measured selected";
}

}  // namespace
}  // namespace print_colour_test
