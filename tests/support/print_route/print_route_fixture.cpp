/*
 * Sets up a print-route request over Word and the PDF library for each test, and draws simple
 * pages through the library's object calls. SetUp makes the request and publishes it in the
 * module's global pointer; UseAddin, CreatePdf and OpenDocument then fill in the parts a test
 * needs, so they must follow it. TearDown ends the request before the documents and function
 * tables beneath it.
 */
#include "tests/support/print_route/print_route_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>

#include "module/include/hft_table.h"
#include "module/include/last_error.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/com/object.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "platform/win/paths.h"
#include "standins/addin/install.h"
#include "standins/addin/word_object.h"
#include "standins/pdflib/documents/document_registry.h"
#include "standins/pdflib/tables/library_tables.h"
#include "standins/word/install.h"

namespace print_route_test {

using vlmx::CallHost;

namespace {

pdf::Object Name(pdf::ObjDocument objects, const char* name) {
  return CallHost(pdf::PdfObj::NewName, objects, false, vlmx::MakeAtom(name));
}

// The font is an indirect object, while the names in it are direct. It has no widths or
// descriptor, so `baseFont` should be one of PDF's standard fonts, such as Helvetica.
pdf::Object Type1Font(pdf::ObjDocument objects, const std::string& baseFont) {
  const pdf::Object font = CallHost(pdf::PdfObj::NewDictionary, objects, true, 4);
  CallHost(pdf::PdfObj::DictPutByKey, font, "Type", Name(objects, "Font"));
  CallHost(pdf::PdfObj::DictPutByKey, font, "Subtype", Name(objects, "Type1"));
  CallHost(pdf::PdfObj::DictPutByKey, font, "BaseFont", Name(objects, baseFont.c_str()));
  return font;
}

}  // namespace

void PrintRouteTest::SetUp() {
  standins::word::Install();
  application = word::Application::Create();
  // The core table must be in place before the other tables are fetched through it; if fetching
  // fails, the assertion stops the set-up before a request exists.
  vlmx::SetCoreHft(standins::pdflib::CoreTable());
  ASSERT_TRUE(vlmx::FetchHostHfts());
  request = std::make_unique<vlmx::CConversionContext>();
  // The global only borrows the pointer; the fixture's unique_ptr owns the request.
  vlmx::g_pConversionContext = request.get();
  vlmx::g_nLastError = vlmx::last_error::Success;
  request->wordApp = application.Object();
  request->settings.wordMajorVersion = 16;
}

void PrintRouteTest::TearDown() {
  // The request is destroyed while the global, the open documents and the library's tables are
  // still there for its members to let go through.
  request.reset();
  vlmx::g_pConversionContext = nullptr;
  standins::pdflib::CloseAllDocuments();
  vlmx::ClearHostHfts();
  if (!documentPath_.empty()) std::filesystem::remove(documentPath_);
  // Messages must match an allowed one exactly. Each other gap adds its own failure, so one run
  // lists them all.
  for (const com::ErrorReport& gap : recorder.Gaps())
    if (std::find(allowedGaps.begin(), allowedGaps.end(), gap.message) == allowedGaps.end())
      ADD_FAILURE() << gap.place << ": " << gap.message;
}

void PrintRouteTest::UseAddin() {
  standins::addin::Install();
  // The fixture keeps the dialog as well, so a test can look at the same object that the request
  // reports to.
  status = com::Make<standins::addin::StatusDialog>();
  request->progressSink = com::Ptr<addin::IAddinProgress>(status.Get());
  request->addinStrings = com::Ptr<addin::IAddinStrings>(com::Make<standins::addin::StringsObject>().Get());
}

void PrintRouteTest::CreatePdf() {
  request->pdfDocument = CallHost(pdf::DocModel::Create);
  request->pdfObjDocument = CallHost(pdf::DocModel::ObjDocumentOf, request->pdfDocument);
}

word::Document PrintRouteTest::OpenDocument(const DocxBuilder& builder) {
  // The process id keeps parallel test programs apart and the counter keeps documents within one
  // program apart: process 4120 names its second file vlmx-print-route-4120-1.docx.
  static std::atomic<int> counter{0};
  documentPath_ =
      (std::filesystem::temp_directory_path() /
       ("vlmx-print-route-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".docx"))
          .string();
  // The temporary stream closes at the end of this statement, so the file is complete before Word
  // opens it.
  std::ofstream(documentPath_, std::ios::binary) << builder.Bytes();
  document = application.Documents().Open(win::FromNativePath(documentPath_));
  request->wordDocument = document.Object();
  return document;
}

// The page must already have a Resources dictionary, whose Font entry is set here. With `more`
// holding Courier and Symbol, the dictionary is made for three entries: F1 Helvetica, F2 Courier,
// F3 Symbol.
void GivePageFonts(pdf::ObjDocument objects, pdf::Object page, const std::vector<std::string>& more) {
  const pdf::Object fonts =
      CallHost(pdf::PdfObj::NewDictionary, objects, false, static_cast<int32_t>(1 + more.size()));
  CallHost(pdf::PdfObj::DictPutByKey, fonts, "F1", Type1Font(objects, "Helvetica"));
  for (size_t i = 0; i < more.size(); ++i) {
    // Index 0 becomes F2, because F1 is taken by Helvetica.
    const std::string key = "F" + std::to_string(i + 2);
    CallHost(pdf::PdfObj::DictPutByKey, fonts, key.c_str(), Type1Font(objects, more[i]));
  }
  CallHost(pdf::PdfObj::DictPutByKey, CallHost(pdf::PdfObj::DictGetByKey, page, "Resources"), "Font", fonts);
}

// The text goes in as written, so it must be valid content-stream operators and name only fonts
// the page has. The memory stream is closed once the PDF stream has been made from it.
void GivePageContent(pdf::ObjDocument objects, pdf::Object page, const std::string& text) {
  const pdf::HostStream source =
      CallHost(pdf::PendSupport::NewMemoryReadStream, text.data(), static_cast<int64_t>(text.size()));
  const pdf::Object stream = CallHost(pdf::PdfObj::NewStream, objects, true, source, int64_t{0}, true,
                                      pdf::Object(), pdf::Object(), int64_t{-1});
  CallHost(pdf::PendSupport::CloseStream, source);
  CallHost(pdf::PdfObj::DictPutByKey, page, "Contents", stream);
}

}  // namespace print_route_test
