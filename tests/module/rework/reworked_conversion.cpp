/*
 * Runs a .docx through Word and the engine and leaves a tagged PDF with a tagging context, ready
 * for a structure pass. The constructor installs the tables and the global request; one of the two
 * conversion methods then fills that request, opens the document, names its paragraphs, runs the
 * engine and sets up the structure handles. The two differ in whether the tagging context is made
 * after the engine's run or before it, so that the listener can hold it. Find and Count read the
 * tree as it stands at the moment of the call, so tests can use them before and after a change.
 * The destructor takes everything down again, and because the request is global, two of these
 * objects must not live at the same time.
 */
#include "tests/module/rework/reworked_conversion.h"
#include "tests/support/conversion_setup/conversion_setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/include/request_globals.h"
#include "module/marking/paragraph_locators.h"
#include "module/structmodel/struct_atoms.h"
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
#include "platform/pdf/struct_read.h"
#include "platform/win/module_table.h"
#include "platform/win/paths.h"
#include "standins/addin/install.h"
#include "standins/addin/session_hooks.h"
#include "standins/engine/install.h"
#include "standins/engine/testing/engine_test_host.h"
#include "standins/engine/testing/tag_tree_dump.h"
#include "standins/pdflib/install.h"
#include "standins/pdflib/tables/library_tables.h"
#include "standins/word/install.h"

namespace rework_test {

namespace {

using conversion_setup::Child;
using conversion_setup::CollectOfType;
using conversion_setup::InstallModuleTables;
using conversion_setup::StartEngine;
using conversion_setup::TypeName;
using conversion_setup::WithStructureStatusText;

using standins::engine::testing::LibraryTables;

}  // namespace

/// The module's tables for the conversion's lifetime.
struct ReworkedConversion::Tables {
  Tables() { InstallModuleTables(); }
  // This runs when the member is destroyed, after the destructor's body, so the host calls made
  // there still find their tables.
  ~Tables() { vlmx::ClearHostHfts(); }
};

ReworkedConversion::ReworkedConversion() : tables_(std::make_unique<Tables>()) {
  standins::addin::Install();
  standins::pdflib::Install();
  // Clears a cancel that an earlier test in the same process may have left behind.
  standins::addin::ClearCancel();
  // A raw global pointer holds the request; the destructor releases it through
  // DeleteConversionContext.
  vlmx::g_pConversionContext = new vlmx::CConversionContext();
}

ReworkedConversion::~ReworkedConversion() {
  // The tagging context goes first, while the PDF, the Word document and the request it was made
  // for still exist. The checks below matter because a conversion can fail early, or never be
  // called, and leave no document to close.
  tagging_.reset();
  if (!document_.IsNone()) vlmx::CallHost(pdf::DocModel::Close, document_);
  // The argument false tells Word to close without saving changes, such as the locators put on the
  // paragraphs.
  if (wordDocument_) wordDocument_.Call(u"Close", false);
  vlmx::DeleteConversionContext();
  vlmx::ShutdownVellumixDLL();
}

bool ReworkedConversion::Convert(const std::string& docx, bool dynamicView) {
  if (!StartEngine()) {
    ADD_FAILURE() << "the engine did not start";
    return false;
  }
  const std::string path = profile_.Home() + "/rework.docx";
  // The stream is a temporary that is destroyed at the end of this statement, so the file is
  // written out and closed before Word opens it.
  std::ofstream(path, std::ios::binary) << docx;
  word_ = com::Dispatch(standins::word::NewApplication());
  vlmx::g_pConversionContext->wordApp = word_.Object();
  vlmx::InitEverything(true);
  // The setting is the reverse of the parameter: dynamicView false gives 1. The engine's options
  // below get the same value, and the two must agree.
  vlmx::g_pConversionContext->settings.dynamicViewOff = dynamicView ? 0 : 1;
  vlmx::CConversionContext& request = *vlmx::g_pConversionContext;
  request.addinStrings = WithStructureStatusText(request.addinStrings);
  wordDocument_ = com::Dispatch(
      Child(word_, u"Documents").Call<com::Ptr<com::IDispatch>>(u"Open", win::FromNativePath(path)));
  request.wordDocument = wordDocument_.Object();
  // The locators are set before the engine runs, so the document it converts already carries them.
  if (com::FAILED(vlmx::NameDocumentElements(request))) {
    ADD_FAILURE() << "the paragraphs got no locators";
    return false;
  }
  // The listener gets no tagging context here, as none exists yet. It is a local that the
  // environment holds by pointer, so it must outlive the engine's call.
  vlmx::CCallbackHandler listener(wordDocument_, nullptr, nullptr);
  engine::EngineOptions options;
  options.tagging = 1;
  options.dynamicViewOff = dynamicView ? 0 : 1;
  engine::EngineEnvironment environment;
  environment.document = wordDocument_.Raw();
  environment.listener = &listener;
  // The environment keeps only a pointer into this string, so it needs a name and a life beyond
  // the call; a temporary would leave the pointer dangling.
  const std::u16string output = win::FromNativePath(profile_.Home() + "/rework.pdf");
  environment.outputPath = output.c_str();
  engine::EngineResult result;
  const int32_t status = conversion_setup::EngineConvertDoc()(engine::kConvertVersion, &options, &environment,
                                                              &document_, &result);
  if (status != engine::kConvertSucceeded) {
    ADD_FAILURE() << "the engine answered " << status;
    return false;
  }
  request.engineOutput = reinterpret_cast<void*>(result.engineObject);
  listener.MapCustomTypesToSpan(document_);
  tagging_ = std::make_unique<vlmx::TaggingContext>(wordDocument_, com::Variant(),
                                                    vlmx::kStructurePassProgressShare);
  tagging_->m_selection = Child(Child(wordDocument_, u"ActiveWindow"), u"Selection");
  tagging_->m_paragraphs = Child(wordDocument_, u"Paragraphs");
  tagging_->m_tables = Child(wordDocument_, u"Tables");
  vlmx::HostFrame frame;
  // The handles are set up last, because they need both the tagging context and the PDF that the
  // engine has produced.
  vlmx::InitStructureHandles(*tagging_, document_);
  return true;
}

std::string ReworkedConversion::Tree() const { return standins::engine::testing::DumpTagTree(document_); }

pdf::Element ReworkedConversion::Find(const char* type, int32_t skip) const {
  pdf::Element root;
  if (!vlmx::CallHost(pdf::StructRead::Root, document_, &root) || root.IsNone()) return {};
  std::vector<pdf::Element> found;
  CollectOfType(root, type, found);
  // The index is compared as an unsigned number, so a negative skip becomes very large and gives
  // no element. With two P in the tree, skip 1 gives the second and skip 2 gives none.
  return static_cast<size_t>(skip) < found.size() ? found[static_cast<size_t>(skip)] : pdf::Element();
}

int32_t ReworkedConversion::Count(const char* type) const {
  pdf::Element root;
  // A document without a structure tree counts as 0, the same as a tree that has no element of the
  // type.
  if (!vlmx::CallHost(pdf::StructRead::Root, document_, &root) || root.IsNone()) return 0;
  std::vector<pdf::Element> found;
  CollectOfType(root, type, found);
  return static_cast<int32_t>(found.size());
}

/// Gives each paragraph of the main text the locator "P" + its number, as the marking does.
void GiveParagraphsLocators(const com::Dispatch& document) {
  const com::Dispatch paragraphs = Child(document, u"Paragraphs");
  const int32_t count = paragraphs.Get<int32_t>(u"Count");
  // Word's collections count from 1, so the loop includes the count itself and the first paragraph
  // becomes "P1".
  for (int32_t i = 1; i <= count; ++i) {
    const std::string locator = "P" + std::to_string(i);
    com::Dispatch(paragraphs.Call<com::Ptr<com::IDispatch>>(u"Item", i))
        .Put(u"ID", std::u16string(locator.begin(), locator.end()));
  }
}

bool ReworkedConversion::ConvertWithListenerContext(const std::string& docx) {
  if (!StartEngine()) {
    ADD_FAILURE() << "the engine did not start";
    return false;
  }
  const std::string path = profile_.Home() + "/rework.docx";
  std::ofstream(path, std::ios::binary) << docx;
  word_ = com::Dispatch(standins::word::NewApplication());
  vlmx::g_pConversionContext->wordApp = word_.Object();
  vlmx::InitEverything(true);
  vlmx::CConversionContext& request = *vlmx::g_pConversionContext;
  request.settings.dynamicViewOff = 0;
  request.addinStrings = WithStructureStatusText(request.addinStrings);
  wordDocument_ = com::Dispatch(
      Child(word_, u"Documents").Call<com::Ptr<com::IDispatch>>(u"Open", win::FromNativePath(path)));
  GiveParagraphsLocators(wordDocument_);
  // The context must exist before the listener, which is given a plain pointer to it. The member
  // keeps ownership, so the context stays after the listener is gone at the end of this method.
  tagging_ = std::make_unique<vlmx::TaggingContext>(wordDocument_, com::Variant(),
                                                    vlmx::kStructurePassProgressShare);
  vlmx::CCallbackHandler listener(wordDocument_, tagging_.get(), nullptr);
  engine::EngineOptions options;
  options.tagging = 1;
  engine::EngineEnvironment environment;
  environment.document = wordDocument_.Raw();
  environment.listener = &listener;
  const std::u16string output = win::FromNativePath(profile_.Home() + "/rework.pdf");
  environment.outputPath = output.c_str();
  engine::EngineResult result;
  const int32_t status = conversion_setup::EngineConvertDoc()(engine::kConvertVersion, &options, &environment,
                                                              &document_, &result);
  if (status != engine::kConvertSucceeded) {
    ADD_FAILURE() << "the engine answered " << status;
    return false;
  }
  request.engineOutput = reinterpret_cast<void*>(result.engineObject);
  listener.MapCustomTypesToSpan(document_);
  // These are filled only after the engine's run, although the context was there during it. A pass
  // over the tree must therefore wait until this method has returned true.
  tagging_->m_selection = Child(Child(wordDocument_, u"ActiveWindow"), u"Selection");
  tagging_->m_paragraphs = Child(wordDocument_, u"Paragraphs");
  tagging_->m_tables = Child(wordDocument_, u"Tables");
  vlmx::HostFrame frame;
  vlmx::InitStructureHandles(*tagging_, document_);
  return true;
}

}  // namespace rework_test
