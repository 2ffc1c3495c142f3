/*
 * Runs a .docx through the engine with the module's listener attached and reads the tagged PDF
 * back for a test to check. Convert joins the run sources, the page tagger and the media link
 * placer in one callback handler, and keeps the document the engine returns. The reading methods
 * work on that handle, so they need a successful Convert first. The module code finds the request
 * through a global pointer to the context, which the constructor sets and the destructor clears.
 * TestRunSources takes the place of the marking's records and keeps what the tagging reports for
 * later checks.
 */
#include "tests/module/pagetag/engine_page_tagging.h"
#include "tests/support/conversion_setup/conversion_setup.h"

#include <gtest/gtest.h>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/marking/doc_prep_context.h"
#include "module/media/media_link_placer.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/callback_handler.h"
#include "module/tagging/pages/doc_prep_run_sources.h"
#include "module/tagging/pages/marker_run_text.h"
#include "module/tagging/pages/page_tagger.h"
#include "platform/com/dispatch_object.h"
#include "platform/engine/environment.h"
#include "platform/engine/exports.h"
#include "platform/engine/options.h"
#include "platform/engine/result.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/engine_hft_set.h"
#include "platform/pdf/page_edit_content.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/records.h"
#include "platform/pdf/struct_read.h"
#include "platform/win/module_table.h"
#include "standins/document/model/document.h"
#include "standins/engine/install.h"
#include "standins/engine/source/document_source.h"
#include "standins/engine/testing/engine_test_host.h"
#include "standins/engine/testing/tag_tree_dump.h"
#include "standins/layout/adapter/layout_binding.h"
#include "standins/pdflib/tables/library_tables.h"

namespace pagetag_test {

namespace {

using conversion_setup::Child;
using conversion_setup::CollectOfType;
using conversion_setup::InstallModuleTables;
using conversion_setup::StartEngine;
using conversion_setup::TypeName;
using conversion_setup::WithStructureStatusText;

using standins::engine::IEngineDocumentSource;

// Acquiring and releasing page content name the same client, so that each release matches its
// acquire.
constexpr pdf::ContentClientId kReaderClient{};

using standins::engine::testing::OpenedDocument;

using standins::engine::testing::LibraryTables;

bool IsMarkerRun(pdf::ContentObject text, int32_t run) {
  pdf::FontAttributes attributes;
  vlmx::CallHost(pdf::PageEditRead::FontAttributesOf,
                 vlmx::CallHost(pdf::PageEditRead::RunFont, text, pdf::kByRun, run), &attributes);
  // A font whose name has no text counts as an ordinary font; the null test must come before the
  // name is examined.
  const char* name = vlmx::AtomText(attributes.name);
  return name != nullptr && vlmx::IsMarkerFontName(name);
}

// Counts runs, not text objects, and descends into containers, so a marker nested at any depth is
// found.
int32_t MarkerRunsIn(pdf::Content content) {
  int32_t found = 0;
  for (int32_t i = 0; i < vlmx::CallHost(pdf::PageEditRead::ObjectCount, content); ++i) {
    const pdf::ContentObject object = vlmx::CallHost(pdf::PageEditRead::ObjectAt, content, i);
    const pdf::ContentKind kind = vlmx::CallHost(pdf::PageEditRead::Kind, object);
    // A container contributes the count of its content and is then passed over by the next test,
    // since its kind is not text.
    if (kind == pdf::ContentKind::Container)
      found += MarkerRunsIn(vlmx::CallHost(pdf::PageEditRead::ContainerContent, object));
    if (kind != pdf::ContentKind::Text) continue;
    for (int32_t run = 0; run < vlmx::CallHost(pdf::PageEditRead::RunCount, object); ++run)
      found += IsMarkerRun(object, run) ? 1 : 0;
  }
  return found;
}

}  // namespace

// An index outside the list, negative ones included, gives null. The pointer leads into the
// vector, so it holds only until a test changes noteLinks.
const vlmx::NoteLinkView* TestRunSources::NoteLinkAt(int32_t index) const {
  return index >= 0 && static_cast<size_t>(index) < noteLinks.size() ? &noteLinks[static_cast<size_t>(index)]
                                                                     : nullptr;
}

// The box itself is dropped. Calls are kept in order, repeats included, so a test can check which
// markers were seen and on which page.
void TestRunSources::SetElementPageBox(int32_t element, const pdf::FixedQuad&, int32_t page) {
  elementBoxes.emplace_back(element, page);
}

// The id is the position in areas, starting at 0, so entries must not be removed or reordered
// while ids are in use.
vlmx::NoteLinkAreaId TestRunSources::AddNoteLinkArea(const vlmx::NoteLinkArea& area) {
  areas.push_back({area, {}, pdf::Element()});
  return static_cast<vlmx::NoteLinkAreaId>(areas.size() - 1);
}

void TestRunSources::UpdateNoteLinkArea(vlmx::NoteLinkAreaId id, const vlmx::TopDownBox& area, int32_t page) {
  Area& record = areas.at(static_cast<size_t>(id));
  // The newest box replaces the old one, while a page is added only when it differs from the last:
  // updates on pages 1, 1, 2 leave 1, 2, and 1, 2, 1 keeps all three. An id never handed out makes
  // at throw.
  record.link.area = area;
  if (record.pages.empty() || record.pages.back() != page) record.pages.push_back(page);
}

void TestRunSources::SetNoteLinkElement(vlmx::NoteLinkAreaId id, pdf::Element link) {
  areas.at(static_cast<size_t>(id)).element = link;
}

/// The module's tables for the conversion's lifetime, and a frame for the reads of the test.
struct TaggedConversion::Tables {
  Tables() { InstallModuleTables(); }
  ~Tables() { vlmx::ClearHostHfts(); }
};

TaggedConversion::TaggedConversion() : tables_(std::make_unique<Tables>()) {
  context.settings.markerTextTyped = 1;
  context.settings.dynamicViewOff = 1;
  // The pointer is global, so only one TaggedConversion can be alive at a time; a second would
  // take over the context of the first, and its end would leave the first without one.
  vlmx::g_pConversionContext = &context;
}

TaggedConversion::~TaggedConversion() {
  // Closing goes through the host tables, which are cleared when the member tables_ is destroyed.
  // That happens after this body, so the close has to be here.
  if (!document.IsNone()) vlmx::CallHost(pdf::DocModel::Close, document);
  vlmx::g_pConversionContext = nullptr;
}

bool TaggedConversion::Convert(const std::string& docx, bool tagPages) {
  if (!StartEngine()) {
    ADD_FAILURE() << "the engine did not start";
    return false;
  }
  std::unique_ptr<vlmx::DocPrepRunSources> marking;
  // This choice dereferences context.docPrep, so a test that sets markingSources must have made
  // the marking context first, for example through AddMediaRecord.
  if (markingSources)
    marking = std::make_unique<vlmx::DocPrepRunSources>(*context.docPrep, mediaPages, nullptr);
  // The two sources are unrelated classes, so one side is cast to the shared interface to give the
  // conditional a common type.
  vlmx::PageTagger tagger(
      marking != nullptr ? static_cast<vlmx::IInlineRunSources*>(marking.get()) : &sources, nullptr);
  std::unique_ptr<vlmx::MediaLinkPlacer> placer;
  if (context.docPrep != nullptr)
    placer = std::make_unique<vlmx::MediaLinkPlacer>(*context.docPrep, mediaPages, nullptr);
  // The listener gets plain pointers, null for page tagging that is switched off and for a placer
  // without a marking context. The tagger and placer are declared earlier and therefore outlive
  // it.
  vlmx::CCallbackHandler listener(com::Dispatch(), nullptr, tagPages ? &tagger : nullptr, placer.get());
  const com::Ptr<com::IDispatch> source(static_cast<com::IDispatch*>(new OpenedDocument(docx)));
  engine::EngineOptions options;
  options.tagging = 1;
  // The engine has its own copy of this setting beside the one in the context; the two are set
  // alike and should change together.
  options.dynamicViewOff = 1;
  engine::EngineEnvironment environment;
  // The environment only borrows the pointer, so source has to stay alive until the engine
  // returns.
  environment.document = source.Get();
  environment.listener = &listener;
  environment.outputPath = u"Z:\\tmp\\pagetag.pdf";
  engine::EngineResult result;
  const int32_t status = conversion_setup::EngineConvertDoc()(engine::kConvertVersion, &options, &environment,
                                                              &document, &result);
  if (status != engine::kConvertSucceeded) return false;
  // Works on the finished document, so tests see the tag tree after custom types have been mapped.
  listener.MapCustomTypesToSpan(document);
  context.pdfDocument = document;
  context.pdfObjDocument = vlmx::CallHost(pdf::DocModel::ObjDocumentOf, document);
  context.pageCount = vlmx::CallHost(pdf::DocModel::PageCount, document);
  // The page count is known only after the conversion, and the marking context carries its own
  // copy.
  if (context.docPrep != nullptr) context.docPrep->pageCount = context.pageCount;
  return true;
}

std::string TaggedConversion::Tree() const {
  standins::engine::testing::DumpOptions options;
  options.objectReferences = true;
  return standins::engine::testing::DumpTagTree(document, options);
}

pdf::Element TaggedConversion::FindElement(const char* type, int32_t skip) const {
  pdf::Element root;
  if (!vlmx::CallHost(pdf::StructRead::Root, document, &root) || root.IsNone()) return {};
  std::vector<pdf::Element> found;
  CollectOfType(root, type, found);
  // skip counts matches in the order collected: 0 is the first, 1 the second. Past the last match
  // the result is an empty element, as it is for a document without a structure root.
  return static_cast<size_t>(skip) < found.size() ? found[static_cast<size_t>(skip)] : pdf::Element();
}

std::string TaggedConversion::KidSequence(pdf::Element element) const {
  std::string sequence;
  for (int32_t i = 0; i < vlmx::CallHost(pdf::StructRead::KidCount, element); ++i) {
    pdf::Element kid;
    pdf::ContentObject content;
    const pdf::Atom kind = vlmx::CallHost(pdf::StructRead::KidAt, element, i, &kid, &content, nullptr);
    if (!sequence.empty()) sequence += ' ';
    // The returned atom tells which output was filled. An element kid is shown by its type and
    // another kid by the atom's text, so a span followed by marked content reads Span MC.
    sequence += kind == vlmx::GetStructElemAtom() ? TypeName(kid) : vlmx::AtomText(kind);
  }
  return sequence;
}

pdf::Object TaggedConversion::FirstAttribute(pdf::Element element) const {
  return vlmx::CallHost(pdf::StructRead::AttributeObjectAt, element, 0);
}

vlmx::MediaAnnotParams& TaggedConversion::AddMediaRecord(int32_t id, int32_t kind) {
  // The first record creates the marking context. Convert makes a media link placer only if that
  // context exists, so records belong before the conversion.
  if (context.docPrep == nullptr) context.docPrep = vlmx::MakeDocPrepContext(true);
  auto& list = context.docPrep->mediaList;
  list.push_back(std::make_unique<vlmx::MediaAnnotParams>(id, false));
  list.back()->kind = kind;
  context.docPrep->mediaCount = static_cast<int64_t>(list.size());
  // The list holds pointers to the records, so this reference stays valid when further records are
  // added.
  return *list.back();
}

std::vector<pdf::Annotation> TaggedConversion::Annotations(int32_t index) const {
  const pdf::Page page = vlmx::CallHost(pdf::DocModel::AcquirePage, document, index);
  std::vector<pdf::Annotation> annotations;
  for (int32_t i = 0; i < vlmx::CallHost(pdf::DocModel::AnnotationCount, page); ++i)
    annotations.push_back(vlmx::CallHost(pdf::DocModel::AnnotationAt, page, i));
  vlmx::CallHost(pdf::DocModel::ReleasePage, page);
  return annotations;
}

int32_t TaggedConversion::MarkerRunsLeft() const {
  int32_t found = 0;
  for (int32_t i = 0; i < vlmx::CallHost(pdf::DocModel::PageCount, document); ++i) {
    const pdf::Page page = vlmx::CallHost(pdf::DocModel::AcquirePage, document, i);
    found += MarkerRunsIn(vlmx::CallHost(pdf::PageEditContent::Acquire, page, kReaderClient, 0));
    // Content is released before its page, in the reverse order of acquiring, and only after the
    // count has been taken from it.
    vlmx::CallHost(pdf::PageEditContent::Release, page, kReaderClient, 0);
    vlmx::CallHost(pdf::DocModel::ReleasePage, page);
  }
  return found;
}

}  // namespace pagetag_test
