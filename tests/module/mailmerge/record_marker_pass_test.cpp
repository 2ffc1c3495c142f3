// The record-marker pass over printed pages: the page lengths it finds, and that the markers
// stay in the pages.
#include <gtest/gtest.h>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/mailmerge/merge_globals.h"
#include "module/mailmerge/record_marker_pass.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/engine/environment.h"
#include "platform/engine/exports.h"
#include "platform/engine/options.h"
#include "platform/engine/result.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_content.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/records.h"
#include "platform/win/module_table.h"
#include "standins/addin/install.h"
#include "standins/addin/status_dialog.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/engine/install.h"
#include "standins/engine/testing/engine_test_host.h"
#include "standins/pdflib/tables/library_tables.h"

namespace {

namespace build = standins::document::build;

constexpr pdf::ContentClientId kReaderClient{};

// The cast to Function is unchecked, so the template argument must match the signature of the
// named export.
template <typename Function>
Function* Export(std::string_view name) {
  return win::ProcAs<Function>(win::GetProcAddress(win::LoadLibraryW(engine::kEngineModuleName), name));
}

/// An untagged print of a document, as a merge batch is converted, under the module's tables.
class PrintedBatch {
 public:
  explicit PrintedBatch(const std::string& docx) {
    // The engine libraries are initialised once per process, by the first batch built. Later
    // batches reuse the stored result, so a failed start is reported by each of them at the check
    // below.
    static const bool started = [] {
      standins::engine::Install();
      const pdf::EngineHftSet tables = standins::engine::testing::LibraryTables();
      return Export<engine::InitLibsFunction>(engine::kInitLibsExport)(&tables) >= 0;
    }();
    EXPECT_TRUE(started);
    vlmx::SetCoreHft(standins::pdflib::CoreTable());
    pdf::TableSet& tables = vlmx::HostTables();
    // Index 0 is left out because the core table is handed over separately above. Each other table
    // is looked up in exactly the version the library offers, and that version is stored beside
    // it.
    for (size_t i = 1; i < pdf::kTableCount; ++i) {
      const auto table = static_cast<pdf::Table>(i);
      const pdf::TableVersion version = standins::pdflib::OfferedVersion(table);
      tables[table] = {standins::pdflib::FindTable(pdf::TableName(table), version), version};
    }
    // The environment below receives only the raw pointer, so this Ptr has to stay alive until the
    // conversion call has returned.
    const com::Ptr<com::IDispatch> source(
        static_cast<com::IDispatch*>(new standins::engine::testing::OpenedDocument(docx)));
    engine::EngineOptions options;
    engine::EngineEnvironment environment;
    environment.document = source.Get();
    environment.outputPath = u"Z:\\tmp\\merge-batch.pdf";
    engine::EngineResult result;
    // The call writes the new document's handle into context.pdfDocument. The context then carries
    // it to the pass under test, to MarkerTextLeft and to the destructor, which closes it.
    const int32_t status = Export<engine::ConvertDocFunction>(engine::kConvertDocExport)(
        engine::kConvertVersion, &options, &environment, &context.pdfDocument, &result);
    EXPECT_EQ(status, engine::kConvertSucceeded);
    // Each page reports progress to the add-in's status dialog, whose cancel would end the pass.
    standins::addin::Install();
    context.progressSink = com::Ptr<addin::IAddinProgress>(com::Make<standins::addin::StatusDialog>().Get());
    context.resetProgress = true;
    // The global points into this object, which is why the class can't be copied and why the
    // destructor resets the pointer.
    vlmx::g_pConversionContext = &context;
  }
  // The order matters: Close is itself a host call and needs the tables that ClearHostHfts drops.
  // The IsNone check covers a conversion that produced no document, since a failed EXPECT doesn't
  // stop the constructor.
  ~PrintedBatch() {
    if (!context.pdfDocument.IsNone()) vlmx::CallHost(pdf::DocModel::Close, context.pdfDocument);
    vlmx::g_pConversionContext = nullptr;
    vlmx::ClearHostHfts();
  }
  PrintedBatch(const PrintedBatch&) = delete;
  PrintedBatch& operator=(const PrintedBatch&) = delete;

  /// The text of the runs in the marker font still on the pages.
  std::string MarkerTextLeft() const {
    std::string text;
    const int32_t pages = vlmx::CallHost(pdf::DocModel::PageCount, context.pdfDocument);
    for (int32_t page = 0; page < pages; ++page) {
      // Page and content are acquired and released within one round of the loop, the content
      // before the page it belongs to, and with the same client id on both sides.
      const pdf::Page handle = vlmx::CallHost(pdf::DocModel::AcquirePage, context.pdfDocument, page);
      const pdf::Content content = vlmx::CallHost(pdf::PageEditContent::Acquire, handle, kReaderClient, 0);
      for (int32_t i = 0; i < vlmx::CallHost(pdf::PageEditRead::ObjectCount, content); ++i)
        text += MarkerText(vlmx::CallHost(pdf::PageEditRead::ObjectAt, content, i));
      vlmx::CallHost(pdf::PageEditContent::Release, handle, kReaderClient, 0);
      vlmx::CallHost(pdf::DocModel::ReleasePage, handle);
    }
    return text;
  }

  vlmx::CConversionContext context;

 private:
  static std::string MarkerText(pdf::ContentObject object) {
    // Objects other than text have no runs to read and add nothing to the result.
    if (vlmx::CallHost(pdf::PageEditRead::Kind, object) != pdf::ContentKind::Text) return {};
    std::string text;
    for (int32_t run = 0; run < vlmx::CallHost(pdf::PageEditRead::RunCount, object); ++run) {
      pdf::FontAttributes font;
      vlmx::CallHost(pdf::PageEditRead::FontAttributesOf,
                     vlmx::CallHost(pdf::PageEditRead::RunFont, object, pdf::kByRun, run), &font);
      const char* name = vlmx::AtomText(font.name);
      // The name is searched for the marker font rather than compared with it, because an embedded
      // subset font carries a prefix, as in ABCDEF+DOVovadA. An atom without text counts as
      // another font.
      if (name == nullptr || std::string_view(name).find("DOVovadA") == std::string_view::npos) continue;
      // The byte count is asked for first, so that RunBytes fills a buffer of exactly the run's
      // size.
      std::string bytes(
          static_cast<size_t>(vlmx::CallHost(pdf::PageEditRead::RunByteCount, object, pdf::kByRun, run)),
          '\0');
      vlmx::CallHost(pdf::PageEditRead::RunBytes, object, pdf::kByRun, run, bytes.data());
      text += bytes;
    }
    return text;
  }
};

/// A document whose records start on the given pages of `pages` pages.
std::string RecordsOnPages(const std::vector<int>& markerPages, int pages) {
  build::DocxBuilder builder;
  for (int page = 0; page < pages; ++page) {
    // Page indexes count from 0 while the visible text counts from 1: index 4 in markerPages puts
    // the R in front of "Page 5".
    const bool marker = std::find(markerPages.begin(), markerPages.end(), page) != markerPages.end();
    const std::string text = "Page " + std::to_string(page + 1);
    if (marker) builder.Paragraph(build::InFont("DOVovadA", "R"), text, build::PageBreak());
    if (!marker) builder.Paragraph(text, build::PageBreak());
  }
  return builder.Bytes();
}

TEST(RecordMarkerPass, GivesThePagesOfEveryRecordButTheLastAndRemovesTheMarkers) {
  struct Case {
    std::vector<int> markers;
    int pages;
    std::vector<int32_t> lengths;
  };
  // A length is the distance between two neighbouring markers: starts at 0, 1 and 4 give 1 - 0 = 1
  // and 4 - 1 = 3. The last record has no marker after it, so its length isn't listed, as with the
  // three final pages of the second case. A lone marker gives the single entry -1, and no marker
  // gives an empty list.
  const std::vector<Case> cases = {
      {{0, 1, 4}, 5, {1, 3}},
      {{0, 2, 3}, 6, {2, 1}},
      {{0}, 3, {-1}},
      {{}, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.markers));
    PrintedBatch batch(RecordsOnPages(c.markers, c.pages));
    // The lengths live in a global that outlasts each batch. Without clearing it, the case without
    // markers could be judged on what the case before it left behind.
    vlmx::g_vRecordPageLengths.clear();
    vlmx::ScanRecordMarkerRuns(batch.context);
    EXPECT_EQ(vlmx::g_vRecordPageLengths, c.lengths);
    EXPECT_EQ(batch.MarkerTextLeft(), "");
  }
}

}  // namespace
