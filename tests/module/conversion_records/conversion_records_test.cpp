// What a conversion records of itself: the timing records beside the output and in the temporary
// folder, and the document counters of the usage report.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "module/include/conversion_context.h"
#include "module/include/request_globals.h"
#include "module/logging/process_cache.h"
#include "module/workflow/dynamic_view_feasibility.h"
#include "module/workflow/performance_log.h"
#include "module/workflow/usage_event.h"
#include "platform/com/bstr.h"
#include "platform/win/paths.h"
#include "platform/win/scoped_user_profile.h"
#include "platform/win/temp_folder.h"
#include "platform/word/all.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/word/install.h"

namespace {

namespace fs = std::filesystem;
namespace build = standins::document::build;

// Registry text given to ScopedUserProfile by both performance-log tests. The flag alone starts no
// record: it adds the XML record only where a text record exists already.
constexpr char kPerfLoggingOn[] =
    "Windows Registry Editor Version 5.00\n\n"
    "[HKEY_LOCAL_MACHINE\\Software\\Orvel\\Orvel Pendrix\\QX\\FeatureState]\n"
    "\"EnableVLMXPerfLogging\"=dword:00000001\n";

// Gives an empty string for a file that cannot be opened, so a missing record shows up as a failed
// search in the expectations.
std::string Contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

/// A request over Word with one document of our own open.
class ConversionRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    standins::word::Install();
    application = word::Application::Create();
    request = std::make_unique<vlmx::CConversionContext>();
    request->wordApp = application.Object();
    // The global only borrows the context; the fixture's unique_ptr owns it, which is why TearDown
    // clears the global before the fixture is destroyed.
    vlmx::g_pConversionContext = request.get();
    // The process id keeps test processes that run at the same time out of each other's folder.
    folder = fs::temp_directory_path() / ("vlmx-records-" + std::to_string(::getpid()));
    fs::create_directories(folder);
  }
  // These globals outlive the fixture, so they are reset here lest the next test start with this
  // one's document or PDF path.
  void TearDown() override {
    vlmx::g_pConversionContext = nullptr;
    vlmx::g_spActiveDocument = nullptr;
    vlmx::g_strFinalPdfPath.clear();
    fs::remove_all(folder);
  }

  // Puts the built document on disk, opens it through Word and sets the globals that describe the
  // active document. It always writes the same report.docx, so a second call in one test replaces
  // the first file.
  void Open(const build::DocxBuilder& builder) {
    const fs::path path = folder / "report.docx";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Open reads it.
    std::ofstream(path, std::ios::binary) << builder.Bytes();
    document = application.Documents().Open(win::FromNativePath(path.string()));
    vlmx::g_spActiveDocument = document.Object();
    vlmx::g_bstrRequestedDocName = com::Bstr(u"report.docx");
  }

  word::Application application;
  word::Document document;
  std::unique_ptr<vlmx::CConversionContext> request;
  fs::path folder;
};

TEST_F(ConversionRecords, AnExistingTextRecordGetsABlockAndTheFlagAddsTheXmlRecord) {
  const win::ScopedUserProfile profile(kPerfLoggingOn);
  const vlmx::ScopedFreshProcessCaches fresh;
  Open(build::DocxBuilder().Paragraph("Timed."));
  // Must exist before OpenPerformanceLog: the next test leaves it out and no log opens. Its text
  // also shows that the new block is appended.
  std::ofstream(folder / "Performance.txt") << "older";
  // 2048 bytes appear as the low part of the size in the text record and as 2, in units of 1024,
  // in the XML record.
  std::ofstream(folder / "report.pdf") << std::string(2048, 'x');
  vlmx::g_strFinalPdfPath = win::FromNativePath((folder / "report.pdf").string());
  const fs::path xml = *win::ToNativePath(win::GetTempPathW() + u"VellumixPerf\\report.docx.xml");
  // This record lies outside the fixture's folder, so TearDown does not remove it; one left by an
  // earlier run could satisfy the checks below.
  fs::remove(xml);

  vlmx::OpenPerformanceLog();
  vlmx::LogElapsedTime(u"PrepareAfterFirstPrint: Doc Info:\t", vlmx::StartTimer());
  vlmx::WritePerformanceTotals(vlmx::StartTimer());

  const std::string text = Contents(folder / "Performance.txt");
  // rfind with position 0 can match only at the start, so this checks that the old text comes
  // first, then a blank line, then the block.
  EXPECT_EQ(text.rfind("older\n\nDoc File Name:\t", 0), 0u) << text;
  EXPECT_NE(text.find("\nPDF File Size:\tLow:\t2048\tHigh:\t0"), std::string::npos) << text;
  // The time has to begin with "0.", so the step must take less than a second.
  EXPECT_NE(text.find("\nPrepareAfterFirstPrint: Doc Info:\t0."), std::string::npos) << text;
  const std::string record = Contents(xml);
  EXPECT_NE(record.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), std::string::npos) << record;
  EXPECT_NE(record.find("<FileName data=\"report.docx\"/>"), std::string::npos) << record;
  EXPECT_NE(record.find("<FileType data=\".docx\"/>"), std::string::npos) << record;
  EXPECT_NE(record.find("<PDFSize data=\"2\"/>"), std::string::npos) << record;
  EXPECT_NE(record.find("<ConversionTime data=\""), std::string::npos) << record;
}

TEST_F(ConversionRecords, WithoutATextRecordNothingIsWrittenEvenWithTheFlag) {
  const win::ScopedUserProfile profile(kPerfLoggingOn);
  const vlmx::ScopedFreshProcessCaches fresh;
  Open(build::DocxBuilder().Paragraph("Not timed."));
  vlmx::g_strFinalPdfPath = win::FromNativePath((folder / "report.pdf").string());
  const fs::path xml = *win::ToNativePath(win::GetTempPathW() + u"VellumixPerf\\report.docx.xml");
  fs::remove(xml);
  vlmx::OpenPerformanceLog();
  EXPECT_FALSE(vlmx::IsPerformanceLogOpen());
  // Called although no log is open, to show that the totals do not create either record by
  // themselves.
  vlmx::WritePerformanceTotals(vlmx::StartTimer());
  EXPECT_FALSE(fs::exists(folder / "Performance.txt"));
  EXPECT_FALSE(fs::exists(xml));
}

TEST_F(ConversionRecords, CountersSayWhatKindsOfContentTheDocumentHas) {
  struct Case {
    const char* what;
    build::DocxBuilder document;
    // Compared by position with the first six counters of the event, so the order here must follow
    // theirs.
    std::array<uint32_t, 6> counters;  // tables, (merges), shapes, contents, footnotes, endnotes
    uint32_t lists;
  };
  Case cases[] = {
      {"plain", build::DocxBuilder().Paragraph("Text."), {0, 0, 0, 0, 0, 0}, 0},
      {"table and list",
       build::DocxBuilder().Table({{"a", "b"}}).Table({{"c"}}).ListItem(1, 0, "Item"),
       {2, 0, 0, 0, 0, 0},
       1},
      {"notes and a picture",
       build::DocxBuilder().Paragraph("A", build::Footnote("f"), build::Endnote("e"), build::Picture("p")),
       {0, 0, 1, 0, 1, 1},
       0},
  };
  for (Case& c : cases) {
    Open(c.document);
    request->settings.collectUsageEvents = 1;
    // A new event for each case, so that counts from the case before are not carried over.
    request->usageEvent = std::make_unique<vlmx::CUsageEvent>();
    vlmx::CollectUsageDocumentCounts();
    const auto& counters = request->usageEvent->GetCounters();
    for (size_t i = 0; i < c.counters.size(); ++i)
      EXPECT_EQ(counters[i], c.counters[i]) << c.what << " " << i;
    EXPECT_EQ(counters[vlmx::usage_counter::HasLists], c.lists) << c.what;
    // The next case writes to the same path, so this document is closed first.
    document.Close();
  }
}

}  // namespace
