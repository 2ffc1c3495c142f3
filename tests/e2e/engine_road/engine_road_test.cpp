// The engine road end to end in one process: the real add-in, Word, engine and PDF library.
// What a user of the command line relies on: a sound PDF, a cancel that leaves nothing behind,
// a missing engine reported every time, and a conversion after shutdown.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unicode/uloc.h>
#include <unicode/utypes.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "module/include/conversion_context.h"
#include "module/include/exports.h"
#include "module/include/last_error.h"
#include "module/include/request_globals.h"
#include "module/workflow/addin_objects.h"
#include "module/workflow/convert_with_engine.h"
#include "platform/com/error_observer.h"
#include "platform/engine/exports.h"
#include "platform/win/module_table.h"
#include "platform/win/paths.h"
#include "platform/win/scoped_user_profile.h"
#include "platform/win/windows.h"
#include "platform/word/all.h"
#include "standins/addin/install.h"
#include "standins/addin/interface_language.h"
#include "standins/addin/session_hooks.h"
#include "standins/engine/exports/engine_exports.h"
#include "standins/engine/install.h"
#include "standins/pdflib/install.h"
#include "standins/word/install.h"

namespace {

using namespace vlmx;
using ::testing::HasSubstr;

namespace fs = std::filesystem;

constexpr std::u16string_view kModuleFile = u"VLMXWord.dll";
/// msoAutomationSecurityLow, what an application started by automation has.
constexpr int32_t kAutomationSecurityLow = 1;
/// The add-in's language code for German.
constexpr int32_t kAddinGerman = 1;

/// Runs the process in another locale, as on a machine set up in that language; puts it back.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* locale) : previous_(uloc_getDefault()) { Set(locale); }
  ~ScopedLocale() { Set(previous_.c_str()); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  static void Set(const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    uloc_setDefault(locale, &status);
  }
  std::string previous_;
};

std::string Shell(const std::string& command) {
  std::string output;
  if (FILE* pipe = ::popen((command + " 2>&1").c_str(), "r")) {
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    ::pclose(pipe);
  }
  return output;
}

/// The structure tree's element types, one per line, as pdfinfo prints them.
std::string TreeOf(const std::string& pdf) { return Shell("pdfinfo -struct '" + pdf + "'"); }

class EngineRoadTest : public ::testing::Test {
 protected:
  EngineRoadTest() {
    standins::addin::Install();
    standins::pdflib::Install();
    standins::engine::Install();
    win::RegisterBuiltinModule(kModuleFile, {});
    win::LoadLibraryW(kModuleFile);
    standins::addin::ClearCancel();
    source_ = profile_.Home() + "/report-" + std::to_string(::getpid()) + ".docx";
    fs::copy_file(std::string(VLMX_SOURCE_DIR) + "/examples/report.docx", source_);
    output_ = profile_.Home() + "/report.pdf";
  }
  ~EngineRoadTest() override {
    EndRequest();
    VellumixAppShutdown();
    win::FreeLibrary(win::GetModuleHandleW(kModuleFile));
  }

  /// One request: Word with the document open, the add-in's objects, the output path decided.
  void StartRequest() {
    word_ = word::Application(standins::word::NewApplication());
    opened_ = word_.Documents().Open(win::FromNativePath(source_));
    g_pConversionContext = new CConversionContext();
    g_pConversionContext->wordApp = com::Ptr<com::IDispatch>(word_.Raw());
    g_spWordApp = g_pConversionContext->wordApp;
    g_spActiveDocument = com::Ptr<com::IDispatch>(opened_.Raw());
    InitEverything(true);
    ASSERT_TRUE(g_bDllInitialized);
    g_strFinalPdfPath = win::FromNativePath(output_);
    g_nLastError = last_error::Success;
  }
  int32_t Convert() {
    StartRequest();
    const int32_t result = ConvertWithEngine(g_spWordApp.Get(), false);
    active_ = word::Document(g_spActiveDocument);
    EndRequest();
    return result;
  }
  void EndRequest() {
    DeleteConversionContext();
    ShutdownVellumixDLL();
    g_spActiveDocument.Reset();
    g_spWordApp.Reset();
    g_strFinalPdfPath.clear();
  }

  /// The document as the conversion left it open, against the file it came from.
  void ExpectTheUnmarkedDocumentOpenAgain() {
    EXPECT_NE(active_.Raw(), opened_.Raw()) << "the marked document is closed and opened again from its file";
    EXPECT_EQ(word_.Documents().Count(), 1);
    EXPECT_EQ(active_.Content().Text(), TextOfTheFile());
    EXPECT_TRUE(active_.Get<bool>(u"Saved"));
  }
  std::u16string TextOfTheFile() {
    const word::Application fresh(standins::word::NewApplication());
    return fresh.Documents().Open(win::FromNativePath(source_)).Content().Text();
  }

  const win::ScopedUserProfile profile_;
  std::string source_;
  std::string output_;
  word::Application word_;
  word::Document opened_;
  word::Document active_;
};

TEST_F(EngineRoadTest, ConvertsToASoundTaggedPdfAndPutsTheDocumentBack) {
  const com::ErrorRecorder errors;
  ASSERT_EQ(Convert(), last_error::Success);
  ASSERT_TRUE(fs::exists(output_));
  EXPECT_THAT(Shell("qpdf --check '" + output_ + "'"), HasSubstr("No syntax or stream encoding errors"));
  const std::string info = Shell("pdfinfo '" + output_ + "'");
  EXPECT_THAT(info, HasSubstr("Tagged:          yes"));
  EXPECT_THAT(info, HasSubstr("Creator:"));
  EXPECT_THAT(info, HasSubstr("Field Report: Spring Survey"));
  const std::string tree = TreeOf(output_);
  EXPECT_THAT(tree, HasSubstr("Document"));
  EXPECT_THAT(tree, HasSubstr("Sect"));
  EXPECT_THAT(Shell("qpdf --show-object=trailer '" + output_ + "'"), HasSubstr("/Root"));
  ExpectTheUnmarkedDocumentOpenAgain();
  EXPECT_EQ(word_.Get<int32_t>(u"AutomationSecurity"), kAutomationSecurityLow)
      << "macro security is put back after the reopen";
  EXPECT_TRUE(word_.Options().AutoWordSelection());
  for (const com::ErrorReport& gap : errors.Gaps()) ADD_FAILURE() << gap.place << ": " << gap.message;
}

// Putting the document back reads nothing of its file: spoilt after the conversion, the file
// fails only the first call that needs the content, as opening it would.
TEST_F(EngineRoadTest, PutsTheDocumentBackWithoutReadingItsFileAgain) {
  ASSERT_EQ(Convert(), last_error::Success);
  std::ofstream(source_, std::ios::binary | std::ios::trunc) << "no package";
  EXPECT_TRUE(active_.Saved());
  EXPECT_EQ(active_.ActiveWindow().View().Type(), word::WdViewType::Print);
  EXPECT_THROW(active_.Content(), com::Error);
  EXPECT_EQ(word_.Documents().Count(), 0) << "the document that could not be read is closed";
}

TEST_F(EngineRoadTest, TheEngineIsGivenWordsMainWindowAsTheOwnerOfItsDialogs) {
  ASSERT_EQ(Convert(), last_error::Success);
  const win::HWND main = win::FindWindowW(word::kMainWindowClass);
  ASSERT_NE(main, nullptr) << "Word runs with its main window";
  EXPECT_EQ(standins::engine::LastConversionOwner(), static_cast<void*>(main));
}

TEST_F(EngineRoadTest, TheAddinIsToldTheLanguageWordRunsIn) {
  const ScopedLocale german("de_DE");
  standins::addin::SetInterfaceLanguage(0);
  ASSERT_EQ(Convert(), last_error::Success);
  EXPECT_EQ(standins::addin::InterfaceLanguage(), kAddinGerman);
}

TEST_F(EngineRoadTest, ACancelLeavesNoPdfAndAnUnmarkedDocument) {
  standins::addin::RequestCancel();
  EXPECT_EQ(Convert(), last_error::Cancelled);
  EXPECT_FALSE(fs::exists(output_));
  ExpectTheUnmarkedDocumentOpenAgain();
}

TEST_F(EngineRoadTest, AMissingEngineIsReportedEveryTimeAndConvertingWorksAfterShutdown) {
  VellumixAppShutdown();
  win::RemoveBuiltinModule(engine::kEngineModuleName);
  EXPECT_EQ(Convert(), last_error::EngineMissing);
  EXPECT_EQ(Convert(), last_error::EngineMissing);
  EXPECT_FALSE(fs::exists(output_));

  standins::engine::Install();
  VellumixAppShutdown();
  EXPECT_EQ(Convert(), last_error::Success);
  VellumixAppShutdown();
  fs::remove(output_);
  EXPECT_EQ(Convert(), last_error::Success);
  EXPECT_TRUE(fs::exists(output_));
}

}  // namespace
