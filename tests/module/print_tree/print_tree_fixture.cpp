#include "tests/module/print_tree/print_tree_fixture.h"

#include <unistd.h>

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
  request.reset();
  vlmx::g_pConversionContext = nullptr;
  standins::pdflib::CloseAllDocuments();
  vlmx::ClearHostHfts();
  if (!path_.empty()) std::filesystem::remove(path_);
  for (const com::ErrorReport& gap : recorder.Gaps()) ADD_FAILURE() << gap.place << ": " << gap.message;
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

pdf::Element PrintTreeTest::RootSection() {
  pdf::Element root;
  if (!CallHost(pdf::StructRead::Root, Pdf(), &root)) CallHost(pdf::StructWrite::CreateRoot, Pdf(), &root);
  const pdf::Element section = vlmx::NewStructElement(vlmx::CurrentElementCreation(), vlmx::MakeAtom("Sect"));
  CallHost(pdf::StructWrite::InsertRootKid, root, section, pdf::kInsertLast);
  return section;
}

}  // namespace print_tree_test
