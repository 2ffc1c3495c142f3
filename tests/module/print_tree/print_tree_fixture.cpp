/*
 * Sets up the state the tests share: one request that ties a Word document to a PDF document.
 * SetUp runs the base set-up, then turns tagging on, adds a first page and makes the prep context.
 * A test then calls Open for the Word side, and TagPageWithText or RootSection for the PDF side.
 * The context's current page points into the fixture's own page record.
 */
#include "tests/module/print_tree/print_tree_fixture.h"

#include "module/include/hft_table.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/element_creation.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_content.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace print_tree_test {

using vlmx::CallHost;

void PrintTreeTest::SetUp() {
  ASSERT_NO_FATAL_FAILURE(PrintRouteTest::SetUp());
  request->settings.tagging = 1;
  CreatePdf();
  // The handle from NewPage is not needed here, so it is released at once; the page itself stays
  // in the document.
  CallHost(pdf::DocModel::ReleasePage, CallHost(pdf::DocModel::NewPage, request->pdfDocument, pdf::kAfterLast,
                                                &print_route_test::kLetter));
  request->docPrep = vlmx::MakeDocPrepContext(false);
}

void PrintTreeTest::TearDown() {
  // Only TagPageWithText fills this handle, so it is none in tests that tag no page.
  if (!pageRecord.m_page.IsNone()) CallHost(pdf::DocModel::ReleasePage, pageRecord.m_page);
  PrintRouteTest::TearDown();
}

word::Document PrintTreeTest::Open(const DocxBuilder& builder) {
  OpenDocument(builder);
  request->docPrep->document = document.Object();
  return document;
}

namespace {

constexpr pdf::ContentClientId kClient = 1;

}  // namespace

pdf::ContentObject PrintTreeTest::TagPageWithText(const std::string& contentText) {
  pageRecord.m_page = CallHost(pdf::DocModel::NewPage, Pdf(), pdf::kAfterLast, &print_route_test::kLetter);
  const pdf::Object dictionary = CallHost(pdf::DocModel::PageDictionary, pageRecord.m_page);
  print_route_test::GivePageFonts(request->pdfObjDocument, dictionary);
  print_route_test::GivePageContent(request->pdfObjDocument, dictionary, contentText);
  pageRecord.m_pageContent = CallHost(pdf::PageEditContent::Acquire, pageRecord.m_page, kClient, 0);
  request->docPrep->currentPage = &pageRecord;
  return CallHost(pdf::PageEditRead::ObjectAt, pageRecord.m_pageContent, 0);
}

pdf::Element PrintTreeTest::RootSection() {
  pdf::Element root;
  // Root gives false while there is no structure tree, so the root is made on first use and found
  // afterwards.
  if (!CallHost(pdf::StructRead::Root, Pdf(), &root)) CallHost(pdf::StructWrite::CreateRoot, Pdf(), &root);
  const pdf::Element section = vlmx::NewStructElement(vlmx::CurrentElementCreation(), vlmx::MakeAtom("Sect"));
  CallHost(pdf::StructWrite::InsertRootKid, root, section, pdf::kInsertLast);
  return section;
}

}  // namespace print_tree_test
