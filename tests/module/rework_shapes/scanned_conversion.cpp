#include "tests/module/rework_shapes/scanned_conversion.h"
#include "tests/support/conversion_setup/conversion_setup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/include/request_globals.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/callback_handler.h"
#include "module/tagging/pages/page_tagger.h"
#include "module/tagging/rework/structure_tree_creation.h"
#include "module/tagging/rework_steps/pagination_artifacts.h"
#include "module/tagging/tagging_context.h"
#include "module/tagging/tagging_globals.h"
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

namespace shapes_test {

namespace {

using conversion_setup::Child;
using conversion_setup::CollectOfType;
using conversion_setup::InstallModuleTables;
using conversion_setup::StartEngine;
using conversion_setup::TypeName;
using conversion_setup::WithStructureStatusText;

/// Gives each paragraph the locator "P" + its number, as the marking does before the scan.
void GiveParagraphLocators(const com::Dispatch& document) {
  const com::Dispatch paragraphs = Child(document, u"Paragraphs");
  const int32_t count = paragraphs.Get<int32_t>(u"Count");
  // Word's collections count from 1, and so do the locators: the second paragraph gets "P2", the
  // key under which the tests find its element in the tagging context.
  for (int32_t i = 1; i <= count; ++i) {
    const std::string locator = "P" + std::to_string(i);
    // The locator is plain ASCII, so widening it character by character gives correct UTF-16.
    com::Dispatch(paragraphs.Call<com::Ptr<com::IDispatch>>(u"Item", i))
        .Put(u"ID", std::u16string(locator.begin(), locator.end()));
  }
}

}  // namespace

/// The module's tables and the page tagging of the conversion.
struct ScannedConversion::Engine {
  Engine() { InstallModuleTables(); }
  ~Engine() { vlmx::ClearHostHfts(); }
  // Must be declared before the tagger, which receives its address: members are built in this
  // order and destroyed in reverse, so the marker outlives the tagger.
  vlmx::PaginationArtifactMarker pagination;
  vlmx::PageTagger tagger{nullptr, &pagination};
};

ScannedConversion::ScannedConversion() : engine_(std::make_unique<Engine>()) {
  standins::addin::Install();
  standins::pdflib::Install();
  standins::addin::ClearCancel();
  vlmx::ResetDocumentTaggingTables();
  vlmx::g_pConversionContext = new vlmx::CConversionContext();
}

// The tagging context goes first, while the Word document it was built on is still open. The two
// guards cover a Convert that failed before it had opened a document. The engine member is
// destroyed only after this body, so the host tables are still there for the call that closes the
// PDF.
ScannedConversion::~ScannedConversion() {
  tagging_.reset();
  if (!document_.IsNone()) vlmx::CallHost(pdf::DocModel::Close, document_);
  if (wordDocument_) wordDocument_.Call(u"Close", false);
  vlmx::DeleteConversionContext();
  vlmx::ShutdownVellumixDLL();
}

bool ScannedConversion::Convert(const std::string& docx, ConversionOptions options) {
  if (!StartEngine()) {
    ADD_FAILURE() << "the engine did not start";
    return false;
  }
  const std::string path = profile_.Home() + "/shapes.docx";
  // The stream is a temporary that is destroyed at the end of this statement, so the file is
  // flushed and closed before Word opens it.
  std::ofstream(path, std::ios::binary) << docx;
  word_ = com::Dispatch(standins::word::NewApplication());
  vlmx::CConversionContext& request = *vlmx::g_pConversionContext;
  request.wordApp = word_.Object();
  vlmx::InitEverything(true);
  // The flag is inverted: 1 turns the dynamic view off. The engine's options below carry a flag of
  // their own, and both have to be derived from the same option, or the module and the engine
  // would disagree.
  request.settings.dynamicViewOff = options.dynamicView ? 0 : 1;
  request.addinStrings = WithStructureStatusText(request.addinStrings);
  wordDocument_ = com::Dispatch(
      Child(word_, u"Documents").Call<com::Ptr<com::IDispatch>>(u"Open", win::FromNativePath(path)));
  // The locators have to be in the document before the tagging context is built on it and the
  // engine prints it.
  GiveParagraphLocators(wordDocument_);
  tagging_ = std::make_unique<vlmx::TaggingContext>(wordDocument_, com::Variant(),
                                                    vlmx::kStructurePassProgressShare);
  vlmx::CCallbackHandler listener(wordDocument_, tagging_.get(), &engine_->tagger);
  engine::EngineOptions engineOptions;
  engineOptions.tagging = 1;
  engineOptions.dynamicViewOff = options.dynamicView ? 0 : 1;
  engine::EngineEnvironment environment;
  environment.document = wordDocument_.Raw();
  environment.listener = &listener;
  // The environment keeps only a pointer into this string, as it does for the listener, so both
  // must stay alive and unchanged until the engine call returns.
  const std::u16string output = win::FromNativePath(profile_.Home() + "/shapes.pdf");
  environment.outputPath = output.c_str();
  engine::EngineResult result;
  const int32_t status = conversion_setup::EngineConvertDoc()(engine::kConvertVersion, &engineOptions,
                                                              &environment, &document_, &result);
  if (status != engine::kConvertSucceeded) {
    ADD_FAILURE() << "the engine answered " << status;
    return false;
  }
  if (result.dynamicViewFailed != 0) request.dynamicViewFailed = true;
  // The engine's object is kept only if there is one and the dynamic view is active; otherwise
  // engineOutput is left as it was.
  if (result.engineObject != 0 && vlmx::IsDynamicPDFCreationActive(request))
    request.engineOutput = reinterpret_cast<void*>(result.engineObject);
  request.pdfDocument = document_;
  request.wordDocument = wordDocument_.Object();
  // From here on the steps need the PDF document, which exists only once the engine has succeeded.
  listener.MapCustomTypesToSpan(document_);
  tagging_->m_selection = Child(Child(wordDocument_, u"ActiveWindow"), u"Selection");
  tagging_->m_paragraphs = Child(wordDocument_, u"Paragraphs");
  tagging_->m_tables = Child(wordDocument_, u"Tables");
  vlmx::HostFrame frame;
  vlmx::InitStructureHandles(*tagging_, document_);
  return true;
}

int32_t ScannedConversion::CreateStructure() { return vlmx::CreateStructureTree(*tagging_, document_); }

std::string ScannedConversion::Tree() const { return standins::engine::testing::DumpTagTree(document_); }

pdf::Element ScannedConversion::Find(const char* type, int32_t skip) const {
  pdf::Element root;
  if (!vlmx::CallHost(pdf::StructRead::Root, document_, &root) || root.IsNone()) return {};
  std::vector<pdf::Element> found;
  CollectOfType(root, type, found);
  // Find("P", 2) gives the third P. A skip past the end gives no element, and so does a negative
  // one, because the cast turns it into a very large index.
  return static_cast<size_t>(skip) < found.size() ? found[static_cast<size_t>(skip)] : pdf::Element();
}

}  // namespace shapes_test

namespace shapes_test {

std::string ScannedConversion::KidKinds(pdf::Element element) const {
  std::string kinds;
  for (int32_t i = 0; i < vlmx::CallHost(pdf::StructRead::KidCount, element); ++i) {
    pdf::Element kid;
    const pdf::Atom kind = vlmx::CallHost(pdf::StructRead::KidAt, element, i, &kid, nullptr, nullptr);
    // KidAt answers with the kind of the kid. For an element kid that would be the same word each
    // time, so its own type is shown instead: a paragraph whose text is cut by a span reads "MC
    // Span MC".
    const pdf::Atom shown =
        kind == vlmx::GetStructElemAtom() ? vlmx::CallHost(pdf::StructRead::Type, kid) : kind;
    if (!kinds.empty()) kinds += ' ';
    kinds += vlmx::AtomText(shown);
  }
  return kinds;
}

}  // namespace shapes_test
