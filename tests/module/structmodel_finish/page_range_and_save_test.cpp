// The page-range selection and the save of the output PDF, through the PDF library.
#include <gtest/gtest.h>

#include "module/include/hft_table.h"
#include "module/include/last_error.h"
#include "module/structmodel/page_range_selection.h"
#include "module/structmodel/save_pdf.h"
#include "platform/com/safearray.h"
#include "platform/engine/result.h"
#include "platform/pdf/doc_model.h"
#include "tests/module/structmodel_finish/library_fixture.h"

namespace {

using namespace vlmx;

// Drives the page-range selection and the PDF save through the conversion context that the library
// fixture holds. The range tests open a document, store a request in the settings and read the
// outcome from the page widths, which name the original page indexes. The save tests set the
// document, the output path and the conformance settings, save, and then judge the header bytes,
// the qpdf exit status or the last error.
class PageRangeTest : public finish_test::LibraryTest {
 protected:
  // Stores the values as a one-dimensional array of 32-bit integers with lower bound 0, the form
  // in which the settings carry a page range, and marks the range as given.
  void AskFor(std::vector<int32_t> values, int32_t kind) {
    com::SAFEARRAY* array = com::SafeArrayCreateVector(com::VT_I4, 0, static_cast<uint32_t>(values.size()));
    for (int32_t i = 0; i < static_cast<int32_t>(values.size()); ++i)
      com::SafeArrayPutElement(array, &i, &values[i]);
    // Clearing the variant frees the array of an earlier request, which matters where a test asks
    // several times. The variant then owns the new array, so it must not be destroyed here.
    com::VariantClear(&context.settings.pageRange);
    context.settings.pageRange.vt = com::VT_ARRAY | com::VT_I4;
    context.settings.pageRange.parray = array;
    context.settings.pageRangeGiven = 1;
    context.settings.markingMode = kind;
  }
  void Open(int32_t pages) {
    context.pdfDocument = NewDocument(pages);
    // The context holds the document in two forms that have to belong together, so both are set at
    // once.
    context.pdfObjDocument = CallHost(pdf::DocModel::ObjDocumentOf, context.pdfDocument);
  }
};

TEST_F(PageRangeTest, ContiguousKindsTakeTheFirstPairAsOneRun) {
  Open(10);
  // The pair holds zero-based page indexes with both ends included: 2 to 4 gives the pages of
  // widths 102, 103 and 104.
  AskFor({2, 4}, 3);
  ASSERT_TRUE(ApplyPageRangeSelection(context));
  EXPECT_EQ(PageWidths(context.pdfDocument), (std::vector<int32_t>{102, 103, 104}));
  // The object-level handle must still match the context's document after the selection.
  EXPECT_EQ(context.pdfObjDocument, CallHost(pdf::DocModel::ObjDocumentOf, context.pdfDocument));
}

TEST_F(PageRangeTest, OtherKindsTakeEveryPairAndReversedPairsBackwards) {
  Open(10);
  // The pair 4, 2 runs backwards and gives widths 104, 103, 102. The pair 7, 7 is a single page
  // and gives 107.
  AskFor({4, 2, 7, 7}, 4);
  ASSERT_TRUE(ApplyPageRangeSelection(context));
  EXPECT_EQ(PageWidths(context.pdfDocument), (std::vector<int32_t>{104, 103, 102, 107}));
}

TEST_F(PageRangeTest, RangesThatSelectNothingKeepTheDocument) {
  const struct {
    std::vector<int32_t> values;
    int32_t kind;
  } cases[] = {{{1, 2, 3}, 4}, {{3, 10}, 1}, {{9, 10}, 4}, {{}, 4}, {{5, 2}, 3}};
  // The cases are an odd number of values, two ranges that end at index 10 where the last page is
  // 9, no values at all, and a reversed pair under a contiguous kind.
  for (const auto& c : cases) {
    Open(10);
    const pdf::Document before = context.pdfDocument;
    AskFor(c.values, c.kind);
    EXPECT_FALSE(ApplyPageRangeSelection(context)) << c.values.size();
    EXPECT_EQ(context.pdfDocument, before);
    // A range that selects nothing is not an error: the last error stays at success.
    EXPECT_EQ(g_nLastError, last_error::Success);
  }
}

TEST_F(PageRangeTest, WithoutARequestNothingHappens) {
  Open(3);
  AskFor({0, 1}, 3);
  // AskFor has set this flag, so it is taken back afterwards; the valid range 0 to 1 then stays in
  // the settings without being used.
  context.settings.pageRangeGiven = 0;
  EXPECT_FALSE(ApplyPageRangeSelection(context));
  EXPECT_EQ(PageWidths(context.pdfDocument).size(), 3u);
}

class SaveTest : public finish_test::LibraryTest {
 protected:
  // The first eight bytes of a PDF are its version mark, such as %PDF-1.7.
  std::string SavedHeader(const std::string& name) {
    const finish_test::CommandOutput head = finish_test::RunCommand("head -c 8 '" + NativePath(name) + "'");
    return head.text;
  }
  /// The header of a one-page document saved under `name` with the engine's record of PDF 1.7.
  std::string HeaderSavedFromPdf17(const std::string& name) {
    engine::EngineResult result;
    result.majorVersion = 1;
    result.minorVersion = 7;
    context.pdfDocument = NewDocument(1);
    context.pdfPath = OutputPath(name);
    SavePdfDocument(context, true, &result);
    return SavedHeader(name);
  }
};

TEST_F(SaveTest, DynamicViewWithoutConformanceIsWrittenAsPdf20) {
  context.pdfDocument = NewDocument(2);
  context.pdfPath = OutputPath("dynamic.pdf");
  SavePdfDocument(context, true, nullptr);
  EXPECT_EQ(g_nLastError, last_error::Success);
  EXPECT_EQ(SavedHeader("dynamic.pdf"), "%PDF-2.0");
  EXPECT_EQ(finish_test::RunCommand("qpdf --check '" + NativePath("dynamic.pdf") + "' >/dev/null").status, 0);
}

TEST_F(SaveTest, AClaimOrNoDynamicViewKeepsTheRecordedVersion) {
  // The three saves share one context, so each condition is cleared before the next is set. That
  // way one setting at a time accounts for the version staying at 1.7.
  context.settings.conformance = 4;
  EXPECT_EQ(HeaderSavedFromPdf17("pdfa.pdf"), "%PDF-1.7");
  context.settings.conformance = 0;
  context.settings.pdfUA = 1;
  EXPECT_EQ(HeaderSavedFromPdf17("pdfua.pdf"), "%PDF-1.7") << "PDF/UA-1 rests on PDF 1.7";
  context.settings.pdfUA = 0;
  context.settings.dynamicViewOff = 1;
  EXPECT_EQ(HeaderSavedFromPdf17("plain.pdf"), "%PDF-1.7");
  EXPECT_EQ(g_nLastError, last_error::Success);
}

TEST_F(SaveTest, AFailedSaveIsReportedAsAFailure) {
  context.pdfDocument = NewDocument(1);
  // The folder in this path is not created by the test, so the file cannot be opened for writing.
  context.pdfPath = OutputPath("missing-folder/out.pdf");
  SavePdfDocument(context, true, nullptr);
  EXPECT_EQ(g_nLastError, last_error::Failure);
}

}  // namespace
