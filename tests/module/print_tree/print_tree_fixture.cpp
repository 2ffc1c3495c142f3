#include "tests/module/print_tree/print_tree_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>

#include "module/include/hft_table.h"
#include "module/include/last_error.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/element_creation.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/fixed.h"
#include "platform/pdf/page_edit_content.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"
#include "platform/win/paths.h"
#include "standins/pdflib/documents/document_registry.h"
#include "standins/pdflib/tables/library_tables.h"
#include "standins/word/install.h"

namespace print_tree_test {

using vlmx::CallHost;

void PrintTreeTest::SetUp() {
  standins::word::Install();
  application = word::Application::Create();
  vlmx::SetCoreHft(standins::pdflib::CoreTable());
  ASSERT_TRUE(vlmx::FetchHostHfts());
  request = std::make_unique<vlmx::CConversionContext>();
  vlmx::g_pConversionContext = request.get();
  vlmx::g_nLastError = vlmx::last_error::Success;
  request->wordApp = application.Object();
  request->settings.wordMajorVersion = 16;
  request->settings.tagging = 1;
  request->pdfDocument = CallHost(pdf::DocModel::Create);
  request->pdfObjDocument = CallHost(pdf::DocModel::ObjDocumentOf, request->pdfDocument);
  const pdf::FixedRect letter{0, 792 * pdf::kFixedOne, 612 * pdf::kFixedOne, 0};
  CallHost(pdf::DocModel::ReleasePage,
           CallHost(pdf::DocModel::NewPage, request->pdfDocument, pdf::kAfterLast, &letter));
  request->docPrep = vlmx::MakeDocPrepContext(false);
}

void PrintTreeTest::TearDown() {
  if (!pageRecord.m_page.IsNone()) CallHost(pdf::DocModel::ReleasePage, pageRecord.m_page);
  request.reset();
  vlmx::g_pConversionContext = nullptr;
  standins::pdflib::CloseAllDocuments();
  vlmx::ClearHostHfts();
  if (!path_.empty()) std::filesystem::remove(path_);
  for (const com::ErrorReport& gap : recorder.Gaps())
    if (std::find(allowedGaps.begin(), allowedGaps.end(), gap.message) == allowedGaps.end())
      ADD_FAILURE() << gap.place << ": " << gap.message;
}

word::Document PrintTreeTest::Open(const DocxBuilder& builder) {
  static std::atomic<int> counter{0};
  path_ = (std::filesystem::temp_directory_path() /
           ("vlmx-print-tree-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".docx"))
              .string();
  std::ofstream(path_, std::ios::binary) << builder.Bytes();
  document = application.Documents().Open(win::FromNativePath(path_));
  request->wordDocument = document.Object();
  request->docPrep->document = document.Object();
  return document;
}

namespace {

constexpr pdf::ContentClientId kClient = 1;

pdf::Object Name(pdf::ObjDocument objects, const char* name) {
  return CallHost(pdf::PdfObj::NewName, objects, false, vlmx::MakeAtom(name));
}

void GivePageFont(pdf::ObjDocument objects, pdf::Object page) {
  const pdf::Object font = CallHost(pdf::PdfObj::NewDictionary, objects, true, 4);
  CallHost(pdf::PdfObj::DictPutByKey, font, "Type", Name(objects, "Font"));
  CallHost(pdf::PdfObj::DictPutByKey, font, "Subtype", Name(objects, "Type1"));
  CallHost(pdf::PdfObj::DictPutByKey, font, "BaseFont", Name(objects, "Helvetica"));
  const pdf::Object fonts = CallHost(pdf::PdfObj::NewDictionary, objects, false, 1);
  CallHost(pdf::PdfObj::DictPutByKey, fonts, "F1", font);
  CallHost(pdf::PdfObj::DictPutByKey, CallHost(pdf::PdfObj::DictGetByKey, page, "Resources"), "Font", fonts);
}

void GivePageContent(pdf::ObjDocument objects, pdf::Object page, const std::string& text) {
  const pdf::HostStream source =
      CallHost(pdf::PendSupport::NewMemoryReadStream, text.data(), static_cast<int64_t>(text.size()));
  const pdf::Object stream = CallHost(pdf::PdfObj::NewStream, objects, true, source, int64_t{0}, true,
                                      pdf::Object(), pdf::Object(), int64_t{-1});
  CallHost(pdf::PendSupport::CloseStream, source);
  CallHost(pdf::PdfObj::DictPutByKey, page, "Contents", stream);
}

}  // namespace

pdf::ContentObject PrintTreeTest::TagPageWithText(const std::string& contentText) {
  const pdf::FixedRect letter{0, 792 * pdf::kFixedOne, 612 * pdf::kFixedOne, 0};
  pageRecord.m_page = CallHost(pdf::DocModel::NewPage, Pdf(), pdf::kAfterLast, &letter);
  const pdf::Object dictionary = CallHost(pdf::DocModel::PageDictionary, pageRecord.m_page);
  GivePageFont(request->pdfObjDocument, dictionary);
  GivePageContent(request->pdfObjDocument, dictionary, contentText);
  pageRecord.m_pageContent = CallHost(pdf::PageEditContent::Acquire, pageRecord.m_page, kClient, 0);
  request->docPrep->currentPage = &pageRecord;
  return CallHost(pdf::PageEditRead::ObjectAt, pageRecord.m_pageContent, 0);
}

pdf::Element PrintTreeTest::RootSection() {
  pdf::Element root;
  if (!CallHost(pdf::StructRead::Root, Pdf(), &root)) CallHost(pdf::StructWrite::CreateRoot, Pdf(), &root);
  const pdf::Element section = vlmx::NewStructElement(vlmx::CurrentElementCreation(), vlmx::MakeAtom("Sect"));
  CallHost(pdf::StructWrite::InsertRootKid, root, section, pdf::kInsertLast);
  return section;
}

}  // namespace print_tree_test
