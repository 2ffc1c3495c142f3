/*
 * Takes .docx bytes to an open PDF and leaves behind the state that the structure pass reads. The
 * constructor installs the host tables and creates the global conversion context; Convert starts
 * the engine, opens the document in Word, fills in the request, converts, numbers the paragraphs
 * and builds the tagging context. The destructor closes both documents and deletes the global
 * context. That context is a single pointer which the constructor overwrites, so two of these
 * objects must not be alive together. The tagging context and the PDF may be used only after
 * Convert has returned true.
 */
#include "tests/module/rework_links/dynamic_conversion.h"
#include "tests/support/conversion_setup/conversion_setup.h"

#include <gtest/gtest.h>

#include <fstream>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/pdf_text.h"
#include "module/tagging/callback_handler.h"
#include "module/tagging/rework/structure_tree_creation.h"
#include "module/tagging/tagging_context.h"
#include "module/workflow/addin_objects.h"
#include "platform/addin/strings.h"
#include "platform/com/dispatch_object.h"
#include "platform/com/member_binding.h"
#include "platform/com/variant.h"
#include "platform/engine/environment.h"
#include "platform/engine/exports.h"
#include "platform/engine/options.h"
#include "platform/engine/result.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/engine_hft_set.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/records.h"
#include "platform/win/module_table.h"
#include "platform/win/paths.h"
#include "platform/word/all.h"
#include "standins/addin/install.h"
#include "standins/addin/session_hooks.h"
#include "standins/engine/install.h"
#include "standins/engine/testing/engine_test_host.h"
#include "standins/pdflib/install.h"
#include "standins/pdflib/tables/library_tables.h"
#include "standins/word/install.h"

namespace links_test {

namespace {

using conversion_setup::Child;
using conversion_setup::CollectOfType;
using conversion_setup::InstallModuleTables;
using conversion_setup::StartEngine;
using conversion_setup::TypeName;
using conversion_setup::WithStructureStatusText;

using standins::engine::testing::LibraryTables;

/// Gives every paragraph its locator, as the marking pass does before the print.
void GiveParagraphsLocators(const com::Dispatch& document) {
  const word::Paragraphs paragraphs = word::Document(document.Object()).Paragraphs();
  // Word's collections count from 1, so the first paragraph gets "P1".
  for (int32_t i = 1; i <= paragraphs.Count(); ++i) {
    const std::string locator = "P" + std::to_string(i);
    // Widening character by character is enough here, because the locator is plain ASCII.
    paragraphs.Item(i).SetID(std::u16string(locator.begin(), locator.end()));
  }
}

void AskForLinksAndBookmarks(vlmx::CConversionContext& request) {
  request.settings.dynamicViewOff = 0;
  request.settings.bookmarkOptionA = 1;
  request.settings.bookmarkOptionIndexed0 = 1;
}

}  // namespace

// Ties the host tables to a member's lifetime. Members are destroyed after the destructor's body,
// so the host calls made there still find their tables.
struct DynamicConversion::Tables {
  Tables() { InstallModuleTables(); }
  ~Tables() { vlmx::ClearHostHfts(); }
};

DynamicConversion::DynamicConversion() : tables_(std::make_unique<Tables>()) {
  standins::addin::Install();
  standins::pdflib::Install();
  standins::addin::ClearCancel();
  // Owned through the global pointer; the destructor frees it with DeleteConversionContext.
  vlmx::g_pConversionContext = new vlmx::CConversionContext();
}

DynamicConversion::~DynamicConversion() {
  // Reset by hand, because as a member it would otherwise outlive the documents and the conversion
  // context that are closed and deleted below.
  tagging_.reset();
  // Convert may have failed before there was a PDF or a Word document, so both are closed only if
  // they exist.
  if (!document_.IsNone()) vlmx::CallHost(pdf::DocModel::Close, document_);
  if (wordDocument_) wordDocument_.Call(u"Close", false);
  vlmx::DeleteConversionContext();
  vlmx::ShutdownVellumixDLL();
}

bool DynamicConversion::Convert(const std::string& docx) {
  if (!StartEngine()) {
    ADD_FAILURE() << "the engine did not start";
    return false;
  }
  const std::string path = profile_.Home() + "/links.docx";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // Word opens it.
  std::ofstream(path, std::ios::binary) << docx;
  word_ = com::Dispatch(standins::word::NewApplication());
  vlmx::g_pConversionContext->wordApp = word_.Object();
  vlmx::InitEverything(true);
  vlmx::CConversionContext& request = *vlmx::g_pConversionContext;
  // Set after InitEverything, so that the initialisation cannot overwrite these choices.
  AskForLinksAndBookmarks(request);
  request.addinStrings = WithStructureStatusText(request.addinStrings);
  wordDocument_ = com::Dispatch(
      Child(word_, u"Documents").Call<com::Ptr<com::IDispatch>>(u"Open", win::FromNativePath(path)));
  // The environment keeps only raw pointers to the listener, the document and the output path, so
  // all of them are held in variables that live past the engine call.
  vlmx::CCallbackHandler listener(wordDocument_, nullptr, nullptr);
  engine::EngineOptions options;
  options.tagging = 1;
  options.bookmarkPlacement = engine::BookmarkPlacement::Headings;
  engine::EngineEnvironment environment;
  environment.document = wordDocument_.Raw();
  environment.listener = &listener;
  const std::u16string output = win::FromNativePath(profile_.Home() + "/links.pdf");
  environment.outputPath = output.c_str();
  engine::EngineResult result;
  const int32_t status = conversion_setup::EngineConvertDoc()(engine::kConvertVersion, &options, &environment,
                                                              &document_, &result);
  // Success alone is not enough: without an engine object there is no dynamic view for the later
  // steps. A PDF that was already handed over is closed by the destructor.
  if (status != engine::kConvertSucceeded || result.engineObject == 0) {
    ADD_FAILURE() << "the engine answered " << status
                  << " without a dynamic view: " << result.dynamicViewFailed;
    return false;
  }
  request.engineOutput = reinterpret_cast<void*>(result.engineObject);
  request.pdfDocument = document_;
  listener.MapCustomTypesToSpan(document_);
  // Must come before the tagging context is made, since its scan is to see the locators.
  GiveParagraphsLocators(wordDocument_);
  tagging_ = std::make_unique<vlmx::TaggingContext>(wordDocument_, com::Variant(),
                                                    vlmx::kStructurePassProgressShare);
  tagging_->m_selection = Child(Child(wordDocument_, u"ActiveWindow"), u"Selection");
  tagging_->m_paragraphs = Child(wordDocument_, u"Paragraphs");
  tagging_->m_tables = Child(wordDocument_, u"Tables");
  vlmx::HostFrame frame;
  // Needs both the finished tagging context and the converted PDF, so it comes last.
  vlmx::InitStructureHandles(*tagging_, document_);
  return true;
}

std::string DynamicConversion::Save() {
  const std::string path = profile_.Home() + "/links-saved.pdf";
  const std::u16string windowsPath = win::FromNativePath(path);
  vlmx::HostFrame frame;
  pdf::SaveParams params;
  params.flags = pdf::kSaveFull;
  params.target = vlmx::MakeHostFilePath(windowsPath.c_str());
  vlmx::CallHost(pdf::DocModel::Save, document_, &params);
  // The host path made for the save is released here by the file system that DefaultFileSystem
  // returns; it has to stay valid until Save is done.
  vlmx::CallHost(pdf::PendSupport::ReleasePath, vlmx::CallHost(pdf::PendSupport::DefaultFileSystem),
                 params.target);
  return path;
}

}  // namespace links_test
