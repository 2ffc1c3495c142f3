#include "tests/module/scan/scan_fixture.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "module/include/hft_table.h"
#include "module/logging/process_cache.h"
#include "platform/win/paths.h"
#include "standins/pdflib/tables/library_tables.h"
#include "standins/word/install.h"

namespace scan_test {

HostTables::HostTables() {
  vlmx::SetCoreHft(standins::pdflib::CoreTable());
  pdf::TableSet& tables = vlmx::HostTables();
  // Starts at 1 because the core table is set on its own above.
  for (size_t i = 1; i < pdf::kTableCount; ++i) {
    const auto table = static_cast<pdf::Table>(i);
    const pdf::TableVersion version = standins::pdflib::OfferedVersion(table);
    tables[table] = {standins::pdflib::FindTable(pdf::TableName(table), version), version};
  }
}

HostTables::~HostTables() { vlmx::ClearHostHfts(); }

void ScanTest::SetUp() {
  vlmx::ForgetProcessCaches();
  standins::word::Install();
  application = word::Application::Create();
  conversion.wordApp = application.Object();
  conversion.settings.dynamicViewOff = 1;
  vlmx::g_pConversionContext = &conversion;
}

void ScanTest::TearDown() {
  // The request is a member of the fixture, so the global pointer must not outlive it.
  vlmx::g_pConversionContext = nullptr;
  // Every gap noted by the recorder fails the test, even if all of its own checks passed.
  for (const com::ErrorReport& gap : recorder.Gaps()) ADD_FAILURE() << gap.place << ": " << gap.message;
  if (!path_.empty()) std::filesystem::remove(path_);
}

word::Document ScanTest::Open(const DocxBuilder& builder) {
  static std::atomic<int> counter{0};
  // The process number keeps parallel test runs apart, the counter the documents within one run.
  path_ = (std::filesystem::temp_directory_path() /
           ("vlmx-scan-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".docx"))
              .string();
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before Word opens it.
  std::ofstream(path_, std::ios::binary) << builder.Bytes();
  document = application.Documents().Open(win::FromNativePath(path_));
  const word::Paragraphs paragraphs = document.Paragraphs();
  // Word collections count from 1, which also makes the first locator P1.
  for (int32_t i = 1; i <= paragraphs.Count(); ++i) {
    const std::string locator = "P" + std::to_string(i);
    paragraphs.Item(i).SetID(std::u16string(locator.begin(), locator.end()));
  }
  return document;
}

std::unique_ptr<vlmx::TaggingContext> ScanTest::NewContext() {
  return std::make_unique<vlmx::TaggingContext>(com::Dispatch(document.Object()), com::Variant(),
                                                vlmx::kStructurePassProgressShare);
}

void ScanTest::ResumeScanWithDynamicView(vlmx::TaggingContext& context) {
  // Both values have to change: the flag left by the constructor's scan, and the setting that made
  // it stop.
  context.m_scanStopped = 0;
  vlmx::g_pConversionContext->settings.dynamicViewOff = 0;
}

}  // namespace scan_test
