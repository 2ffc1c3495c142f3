// An inline 3D control read back into its record, as the inline shapes of a paragraph are.
#include <gtest/gtest.h>

#include "module/include/conversion_context.h"
#include "module/include/exports.h"
#include "module/include/hft_table.h"
#include "module/include/host_library_loader.h"
#include "module/marking/doc_prep_context.h"
#include "module/media/c3d_data.h"
#include "module/media/three_d_control_read_back.h"
#include "platform/com/error_observer.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/positions.h"
#include "platform/win/paths.h"
#include "platform/word/shapes.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/word/controls/three_d_object.h"
#include "tests/module/media_annotations/media_conversion.h"

namespace media_test {
namespace {

using standins::document::build::DocxBuilder;

// The box is larger than the rectangle expected in the record: 100 to 250 across becomes 103 to
// 247, and 100 to 220 down becomes 104 to 216, so 3 comes off left and right and 4 off top and
// bottom.
constexpr vlmx::WordBox kWidenedBox{100, 100, 250, 220};

/// A one-page PDF as the conversion's output, and the request's settings around it.
class PrintedPage {
 public:
  explicit PrintedPage(bool threeDOption) {
    if (!vlmx::IsHostLibraryStarted()) vlmx::EnsureHostLibraryLoaded(vlmx::g_HostLibraryLoaderState, false);
    context_.pdfDocument = vlmx::CallHost(pdf::DocModel::Create);
    context_.pdfObjDocument = vlmx::CallHost(pdf::DocModel::ObjDocumentOf, context_.pdfDocument);
    // The sides are fixed-point numbers with 16 fraction bits, hence the shifts: the page is 612
    // by 792 points, and its height is the 792 that the tests pass on.
    const pdf::FixedRect box{0, 792 << 16, 612 << 16, 0};
    // NewPage hands back a page that has to be released; the page itself stays in the document.
    vlmx::CallHost(pdf::DocModel::ReleasePage,
                   vlmx::CallHost(pdf::DocModel::NewPage, context_.pdfDocument, pdf::kAfterLast, &box));
    context_.settings.threeDSupported = threeDOption ? 1 : 0;
    context_.docPrep = vlmx::MakeDocPrepContext(true);
    // With one page printed, page 1 can take an annotation and page 2 counts as not printed.
    context_.docPrep->pageCount = 1;
    vlmx::g_pConversionContext = &context_;
  }
  ~PrintedPage() {
    // The pointer is cleared before the PDF is closed, so that nothing reaches a closed document
    // through it.
    vlmx::g_pConversionContext = nullptr;
    vlmx::CallHost(pdf::DocModel::Close, context_.pdfDocument);
  }
  // The global points into this very object and the destructor closes the PDF, so a copy would
  // close it a second time.
  PrintedPage(const PrintedPage&) = delete;
  PrintedPage& operator=(const PrintedPage&) = delete;

 private:
  vlmx::CConversionContext context_;
};

// The control goes through a saved file before it is read, so the model bytes that the tests
// compare have come out of the document and not from the offered file.
class ThreeDReadBack : public ::testing::Test {
 protected:
  void SetUp() override {
    word = StartWord();
    WriteFile(folder / "report.docx", DocxBuilder().Paragraph("A model.").Bytes());
    WriteFile(folder / "part.prc", model);
    const com::Dispatch document = OpenForEditing(word, folder / "report.docx");
    standins::word::OfferModelFile(win::FromNativePath((folder / "part.prc").string()));
    VellumixAdd3DOfficeInsert(word.Raw());
    SaveAndClose(document, folder / "with-model.docx");
    reopened = OpenForEditing(word, folder / "with-model.docx");
  }
  void TearDown() override {
    reopened.Call(u"Close", 0);
    for (const com::ErrorReport& gap : recorder.Gaps()) ADD_FAILURE() << gap.place << ": " << gap.message;
  }

  word::InlineShape Shape() const {
    // Word's collections count from 1, so this is the first and only control.
    return word::InlineShape(com::Dispatch(reopened.Get<com::Ptr<com::IDispatch>>(u"InlineShapes"))
                                 .Call<com::Ptr<com::IDispatch>>(u"Item", 1));
  }

  com::ErrorRecorder recorder;
  ThreeDSupportGuard threeD;
  Folder folder;
  com::Dispatch word;
  com::Dispatch reopened;
  const std::string model = "PRC model bytes";
};

TEST_F(ThreeDReadBack, TheRecordHoldsTheModelAndItsAnnotationIsWrittenOnThePrintedPage) {
  // Declared before the record, so the record is destroyed first and the PDF that holds its
  // annotation is closed after it. The other tests keep the same order.
  const PrintedPage page(/*threeDOption=*/true);
  std::unique_ptr<vlmx::C3DData> record;
  vlmx::ReadBack3DControl(Shape(), kWidenedBox, 1, 792, record);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->m_rect.left, 103);
  EXPECT_EQ(record->m_rect.top, 104);
  EXPECT_EQ(record->m_rect.right, 247);
  EXPECT_EQ(record->m_rect.bottom, 216);
  EXPECT_EQ(std::string(record->m_modelData.begin(), record->m_modelData.end()), model);
  EXPECT_EQ(record->m_subtype, u"PRC");
  EXPECT_FALSE(record->m_defaultView.IsNone());
  // The record tells that its annotation was written; on a page that was not printed this stays 0.
  EXPECT_EQ(record->m_written, 1);
  EXPECT_FALSE(record->m_annotation.IsNone());
}

TEST_F(ThreeDReadBack, AShapeOnAPageThatWasNotPrintedKeepsItsRecordWithoutAnnotation) {
  const PrintedPage page(/*threeDOption=*/true);
  std::unique_ptr<vlmx::C3DData> record;
  // Page 2 lies past the single printed page: the model is still read into a record, but there is
  // no page to write on.
  vlmx::ReadBack3DControl(Shape(), kWidenedBox, 2, 792, record);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->m_written, 0);
  EXPECT_TRUE(record->m_annotation.IsNone());
}

TEST_F(ThreeDReadBack, WithThe3DOptionOffThereIsNoRecord) {
  // The arguments are those of the first test, so the option alone decides that the record stays
  // null.
  const PrintedPage page(/*threeDOption=*/false);
  std::unique_ptr<vlmx::C3DData> record;
  vlmx::ReadBack3DControl(Shape(), kWidenedBox, 1, 792, record);
  EXPECT_EQ(record, nullptr);
}

}  // namespace
}  // namespace media_test
