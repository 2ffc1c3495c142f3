// The engine road end to end in one process: the real add-in, engine and PDF library, and a
// Word whose document gives the engine its model. What a user of the command line relies on: a
// sound PDF, a cancel that leaves nothing behind, a missing engine reported every time, and a
// conversion after shutdown.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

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
#include "standins/addin/install.h"
#include "standins/addin/session_hooks.h"
#include "standins/engine/install.h"
#include "standins/pdflib/install.h"
#include "tests/e2e/engine_road/word_with_source.h"

namespace {

using namespace vlmx;
using ::testing::HasSubstr;

namespace fs = std::filesystem;

constexpr std::u16string_view kModuleFile = u"VLMXWord.dll";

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
    source_ = std::string(VLMX_SOURCE_DIR) + "/examples/report.docx";
    output_ = profile_.Home() + "/report.pdf";
  }
  ~EngineRoadTest() override {
    EndRequest();
    VellumixAppShutdown();
    win::FreeLibrary(win::GetModuleHandleW(kModuleFile));
  }

  /// One request: Word with the document open, the add-in's objects, the output path decided.
  void StartRequest() {
    word_ = com::Make<road_test::Application>(source_, win::FromNativePath(source_));
    g_pConversionContext = new CConversionContext();
    g_pConversionContext->wordApp = com::Ptr<com::IDispatch>(word_.Get());
    g_spWordApp = g_pConversionContext->wordApp;
    g_spActiveDocument = word_->document;
    InitEverything(true);
    ASSERT_TRUE(g_bDllInitialized);
    g_strFinalPdfPath = win::FromNativePath(output_);
    g_nLastError = last_error::Success;
  }
  int32_t Convert() {
    StartRequest();
    const int32_t result = ConvertWithEngine(g_spWordApp.Get(), false);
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

  const win::ScopedUserProfile profile_;
  std::string source_;
  std::string output_;
  com::Ptr<road_test::Application> word_;
};

TEST_F(EngineRoadTest, ConvertsToASoundTaggedPdfAndPutsTheDocumentBack) {
  const com::ErrorRecorder errors;
  ASSERT_EQ(Convert(), last_error::Success);
  ASSERT_TRUE(fs::exists(output_));
  EXPECT_THAT(Shell("qpdf --check '" + output_ + "'"), HasSubstr("No syntax or stream encoding errors"));
  const std::string info = Shell("pdfinfo '" + output_ + "'");
  EXPECT_THAT(info, HasSubstr("Tagged:          yes"));
  EXPECT_THAT(info, HasSubstr("Creator:"));
  EXPECT_THAT(info, HasSubstr("Quarterly Report"));
  EXPECT_THAT(info, HasSubstr("A. Writer"));
  const std::string tree = TreeOf(output_);
  EXPECT_THAT(tree, HasSubstr("Document"));
  EXPECT_THAT(tree, HasSubstr("Sect"));
  EXPECT_THAT(Shell("qpdf --show-object=trailer '" + output_ + "'"), HasSubstr("/Root"));
  EXPECT_EQ(word_->log->opens, 1) << "the marked document is closed and opened again from its file";
  EXPECT_EQ(word_->log->securityAtOpen, 3) << "macros are forced off while it opens";
  EXPECT_EQ(word_->log->automationSecurity, 1);
  EXPECT_TRUE(word_->log->trackRevisions) << "change tracking is switched back on";
  EXPECT_TRUE(word_->log->autoWordSelection);
  for (const com::ErrorReport& gap : errors.Gaps()) ADD_FAILURE() << gap.place << ": " << gap.message;
}

TEST_F(EngineRoadTest, ACancelLeavesNoPdfAndAnUnmarkedDocument) {
  standins::addin::RequestCancel();
  EXPECT_EQ(Convert(), last_error::Cancelled);
  EXPECT_FALSE(fs::exists(output_));
  EXPECT_EQ(word_->log->opens, 1);
  EXPECT_TRUE(word_->log->trackRevisions);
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
