/*
 * Sets up a conversion around one PDF page and an optional Word document, and gives tests short
 * calls to build a structure tree and print it as text. SetUp installs the library tables and the
 * host frame before its first host call, and TearDown drops them after its last. Open adds the
 * Word side and the tagging context, and must follow SetUp because it uses the PDF document made
 * there. Errors that were swallowed and recorded after the mark taken in Open turn into test
 * failures in TearDown.
 */
#include "tests/module/rework_steps/rework_fixture.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "module/include/hft_table.h"
#include "module/logging/process_cache.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_content.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"
#include "platform/win/paths.h"
#include "standins/pdflib/tables/library_tables.h"
#include "standins/word/install.h"

namespace rework_test {

namespace {

// Acquire in SetUp and Release in TearDown must pass the same id for the two to pair up.
constexpr pdf::ContentClientId kClient = 1;

}  // namespace

HostTables::HostTables() {
  vlmx::SetCoreHft(standins::pdflib::CoreTable());
  pdf::TableSet& host = vlmx::HostTables();
  // The loop starts at 1; the core table is set separately above.
  for (size_t i = 1; i < pdf::kTableCount; ++i) {
    const auto table = static_cast<pdf::Table>(i);
    // The lookup uses the version the library offers, and the same version is stored beside the
    // pointer, so the two agree.
    const pdf::TableVersion version = standins::pdflib::OfferedVersion(table);
    host[table] = {standins::pdflib::FindTable(pdf::TableName(table), version), version};
  }
}

HostTables::~HostTables() { vlmx::ClearHostHfts(); }

void ReworkTest::SetUp() {
  // Process caches outlive a single test, so they are emptied before this test makes its own
  // tables and documents.
  vlmx::ForgetProcessCaches();
  tables = std::make_unique<HostTables>();
  frame = std::make_unique<vlmx::HostFrame>();
  pdfDocument = vlmx::CallHost(pdf::DocModel::Create);
  // The order is left, top, right, bottom in fixed-point units. PDF's y axis points up, so the top
  // is 842 and the bottom 0.
  const pdf::FixedRect a4{0, 842 * pdf::kFixedOne, 595 * pdf::kFixedOne, 0};
  page = vlmx::CallHost(pdf::DocModel::NewPage, pdfDocument, pdf::kAfterLast, &a4);
  pageDictionary = vlmx::CallHost(pdf::DocModel::PageDictionary, page);
  content = vlmx::CallHost(pdf::PageEditContent::Acquire, page, kClient, 0);
  conversion.pdfDocument = pdfDocument;
  conversion.pdfObjDocument = vlmx::CallHost(pdf::DocModel::ObjDocumentOf, pdfDocument);
  conversion.settings.dynamicViewOff = 1;
  // The global points at a member of this fixture, so TearDown has to reset it before the fixture
  // is destroyed.
  vlmx::g_pConversionContext = &conversion;
}

void ReworkTest::TearDown() {
  // The context goes first, while the PDF document, the host frame and the tables it was made with
  // still exist.
  context.reset();
  vlmx::g_pConversionContext = nullptr;
  // The page content is given back before its document is closed.
  vlmx::CallHost(pdf::PageEditContent::Release, page, kClient, 0);
  vlmx::CallHost(pdf::DocModel::Close, pdfDocument);
  frame.reset();
  tables.reset();
  // The reports are read after the steps above, so errors swallowed during the clean-up count too.
  const std::vector<com::ErrorReport> reports = recorder.Reports();
  // If Open was never called the mark is 0 and every report fails the test. With a mark of 2 and
  // three reports, only the third does.
  for (size_t i = reportsOfTheScan_; i < reports.size(); ++i) {
    ADD_FAILURE() << "swallowed at " << reports[i].place << ": " << reports[i].message;
  }
  if (!path_.empty()) std::filesystem::remove(path_);
}

// The returned reference is to the context the fixture owns. Another call replaces that context
// and leaves earlier references dangling.
vlmx::TaggingContext& ReworkTest::Open(const DocxBuilder& builder) {
  static std::atomic<int> counter{0};
  standins::word::Install();
  application = word::Application::Create();
  conversion.wordApp = application.Object();
  // The process id separates test processes that run at the same time, and the counter separates
  // the documents within one process.
  path_ = (std::filesystem::temp_directory_path() /
           ("vlmx-rework-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".docx"))
              .string();
  // The stream is a temporary, so the file is flushed and closed at the end of this statement and
  // is complete when Word opens it on the next line.
  std::ofstream(path_, std::ios::binary) << builder.Bytes();
  document = application.Documents().Open(win::FromNativePath(path_));
  const word::Paragraphs paragraphs = document.Paragraphs();
  // Word collections count from 1, so the loop includes Count itself; the third paragraph gets
  // "P3".
  for (int32_t i = 1; i <= paragraphs.Count(); ++i) {
    const std::string locator = "P" + std::to_string(i);
    // Copying char by char into UTF-16 is enough here, as the locator holds only ASCII.
    paragraphs.Item(i).SetID(std::u16string(locator.begin(), locator.end()));
  }
  context = std::make_unique<vlmx::TaggingContext>(com::Dispatch(document.Object()), com::Variant(),
                                                   vlmx::kStructurePassProgressShare);
  context->m_pdfDocument = pdfDocument;
  context->m_tables = com::Dispatch(document.Tables().Object());
  // Everything recorded up to here, including while the context was made, is left out of the check
  // in TearDown.
  reportsOfTheScan_ = recorder.Reports().size();
  return *context;
}

pdf::Element ReworkTest::Add(const char* type, pdf::Element parent) {
  pdf::Element element;
  vlmx::CallHost(pdf::StructWrite::CreateElement, pdfDocument, &element, vlmx::MakeAtom(type), 0);
  if (!parent.IsNone()) vlmx::CallHost(pdf::StructWrite::InsertKid, parent, element, pdf::kInsertLast);
  return element;
}

pdf::ContentObject ReworkTest::AddMarkedContent(pdf::Element element, const char* tag) {
  const pdf::ContentObject container =
      vlmx::CallHost(pdf::PageEditWrite::NewContainer, vlmx::MakeAtom(tag), pdf::Object(), true);
  vlmx::CallHost(pdf::PageEditWrite::SetContainerContent, container,
                 vlmx::CallHost(pdf::PageEditWrite::NewContent));
  vlmx::CallHost(pdf::PageEditWrite::InsertObject, content, pdf::kInsertLast, container);
  // The container was inserted last, so it sits at count - 1. The handle read back from the page,
  // not the one created above, goes into the tree and to the caller.
  const int32_t index = vlmx::CallHost(pdf::PageEditRead::ObjectCount, content) - 1;
  const pdf::ContentObject placed = vlmx::CallHost(pdf::PageEditRead::ObjectAt, content, index);
  vlmx::CallHost(pdf::StructWrite::InsertMarkedContentKid, element, pageDictionary, placed, pdf::kInsertLast);
  return placed;
}

std::string ReworkTest::TagOf(pdf::ContentObject container) const {
  return vlmx::AtomText(vlmx::CallHost(pdf::PageEditRead::ContainerTag, container));
}

std::string ReworkTest::TypeOf(pdf::Element element) const {
  const char* text = vlmx::AtomText(vlmx::CallHost(pdf::StructRead::Type, element));
  // A std::string must not be built from a null pointer, so a missing type text becomes "".
  return text == nullptr ? "" : text;
}

// The result is a snapshot, so callers can move kids while they loop over it. Marked content is
// left out, so positions here can differ from kid indexes.
std::vector<pdf::Element> ReworkTest::Kids(pdf::Element element) const {
  std::vector<pdf::Element> kids;
  for (int32_t i = 0; i < vlmx::KidCountOf(element); ++i) {
    const vlmx::StructKid kid = vlmx::ReadStructKid(element, i);
    if (kid.IsElement()) kids.push_back(kid.element);
  }
  return kids;
}

std::string ReworkTest::Tree(pdf::Element element, int depth) const {
  std::string tree = std::string(2 * depth, ' ') + TypeOf(element) + "\n";
  for (int32_t i = 0; i < vlmx::KidCountOf(element); ++i) {
    const vlmx::StructKid kid = vlmx::ReadStructKid(element, i);
    // Kids sit two spaces deeper than their parent: an element at depth 1 has two spaces and its
    // marked content four.
    tree += kid.IsElement() ? Tree(kid.element, depth + 1) : std::string(2 * depth + 2, ' ') + "MC\n";
  }
  return tree;
}

std::string ReworkTest::ScopesOf(pdf::Element element) const {
  std::string scopes;
  // One name is added for each attribute object, so a scope set twice shows as "Row Row" instead
  // of being hidden.
  for (int32_t i = 0; i < vlmx::CallHost(pdf::StructRead::AttributeObjectCount, element); ++i) {
    const pdf::Object attributes = vlmx::CallHost(pdf::StructRead::AttributeObjectAt, element, i);
    const pdf::Object scope = vlmx::CallHost(pdf::PdfObj::DictGet, attributes, vlmx::MakeAtom("Scope"));
    if (!scopes.empty()) scopes += " ";
    scopes += vlmx::AtomText(vlmx::CallHost(pdf::PdfObj::NameAtom, scope));
  }
  return scopes;
}

vlmx::ElementMerge ReworkTest::MoveAllKids() {
  return [](vlmx::TaggingContext&, pdf::Element destination, pdf::Element source, bool* emptied, bool) {
    while (vlmx::KidCountOf(source) > 0) {
      // The first kid is taken each time, because removing it shifts the next one to index 0. This
      // also keeps the kids in order.
      const vlmx::StructKid kid = vlmx::ReadStructKid(source, 0);
      if (kid.IsElement()) {
        vlmx::CallHost(pdf::StructWrite::RemoveKid, source, kid.element);
        vlmx::CallHost(pdf::StructWrite::InsertKid, destination, kid.element, pdf::kInsertLast);
      } else {
        pdf::Object kidPage;
        pdf::ContentObject placed;
        // The page and the object are fetched before the removal; afterwards index 0 would name
        // the next kid.
        vlmx::CallHost(pdf::StructRead::KidAtOnPage, source, 0, nullptr, &placed, &kidPage);
        vlmx::CallHost(pdf::StructWrite::RemoveMarkedContentKid, source, kidPage, placed);
        vlmx::CallHost(pdf::StructWrite::InsertMarkedContentKid, destination, kidPage, placed,
                       pdf::kInsertLast);
      }
    }
    if (emptied != nullptr) *emptied = true;
    return com::S_OK;
  };
}

}  // namespace rework_test
