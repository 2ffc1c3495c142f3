// The conversion export with a double of Word and the real add-in stand-in.
#include <gtest/gtest.h>

#include "module/include/conversion_context.h"
#include "module/include/exports.h"
#include "module/include/last_error.h"
#include "module/include/request_globals.h"
#include "module/workflow/conversion_options.h"
#include "module/workflow/step_log.h"
#include "platform/win/temp_folder.h"
#include "standins/addin/conversion_options.h"
#include "standins/addin/install.h"
#include "standins/addin/session_hooks.h"
#include "standins/addin/settings_store.h"
#include "tests/module/workflow_entry/word_double.h"

namespace {

namespace o = addin::options;
using vlmx::WriteOption;

// Drives the whole conversion export and watches it from three sides: the return value, the
// module's globals and the step log. The options prepared in SetUp lead to EngineMissing, which is
// the expected end of an undisturbed run here.
class ConversionExport : public ::testing::Test {
 protected:
  void SetUp() override {
    standins::addin::Install();
    standins::addin::ResetSettings();
    standins::addin::ClearCancel();
    document->folder = win::GetTempPathW() + u"docs";
    // The fixture keeps its own reference as well, so the document's records can still be read
    // after a test has taken it away from Word.
    word->document = document;
    WriteOption(*options, o::OutputPath, win::GetTempPathW() + u"report.pdf");
    WriteOption(*options, o::Silent, true);
    WriteOption(*options, o::CallerFlag85, true);
    WriteOption(*options, o::DocumentName, std::u16string(u"report.docx"));
  }

  int32_t Convert() { return VellumixConvertUsingSettings(word.Get(), options.Get()); }

  // Compares whole lines; a line that only contains the text does not count.
  bool Logged(std::u16string_view line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  com::Ptr<test_word::Application> word = com::Make<test_word::Application>();
  com::Ptr<test_word::Document> document = com::Make<test_word::Document>();
  com::Ptr<standins::addin::ConversionOptions> options = com::Make<standins::addin::ConversionOptions>();
  std::vector<std::u16string> lines;
  // Declared after lines on purpose. Members are destroyed in reverse order, so the sink goes
  // before the vector that its lambda appends to.
  vlmx::ScopedStepLogSink sink{[this](std::u16string_view line) { lines.emplace_back(line); }};
};

TEST_F(ConversionExport, EngineRoadWithoutEngineReportsItAndCleansUp) {
  EXPECT_EQ(Convert(), vlmx::last_error::EngineMissing);
  // Shows how far the run came: the pages had been captured before the missing engine ended it.
  EXPECT_TRUE(Logged(u"VBA::CreatePDFFile:Successfully Got EMF."));
  // The globals must be empty again although the conversion did not succeed, so the cleanup does
  // not depend on the result.
  EXPECT_EQ(vlmx::g_pConversionContext, nullptr);
  EXPECT_FALSE(vlmx::g_spAddinWord);
  EXPECT_FALSE(vlmx::g_spAddinSettings);
  EXPECT_EQ(vlmx::g_nConversionBusy, 0);
  // Action 0 closes the document it was given, without saving it.
  EXPECT_EQ(document->closedWith, 0);
  EXPECT_EQ(document->saves, 0);
}

TEST_F(ConversionExport, SecondConversionAfterTheFirstGivesTheSameResult) {
  EXPECT_EQ(Convert(), vlmx::last_error::EngineMissing);
  // An equal result shows that the first run left nothing behind, such as a busy count, that would
  // turn the second one away.
  EXPECT_EQ(Convert(), vlmx::last_error::EngineMissing);
}

TEST_F(ConversionExport, NestedCallTouchesNothingOfTheRunningConversion) {
  // Plays a conversion already in progress. The path and the error code get values that the nested
  // call would visibly overwrite if it did any setup of its own.
  vlmx::g_nConversionBusy = 1;
  vlmx::g_strFinalPdfPath = u"Z:\\running.pdf";
  vlmx::g_nLastError = vlmx::last_error::Cancelled;
  vlmx::CConversionContext* running = vlmx::g_pConversionContext;
  EXPECT_EQ(Convert(), vlmx::last_error::Failure);
  EXPECT_EQ(vlmx::g_strFinalPdfPath, u"Z:\\running.pdf");
  // The refusal is told by the return value alone: Convert gives Failure, while the stored code
  // remains that of the running conversion.
  EXPECT_EQ(vlmx::g_nLastError, vlmx::last_error::Cancelled);
  EXPECT_EQ(vlmx::g_pConversionContext, running);
  // An empty optional means that the document was never closed, in contrast to the 0 after a full
  // run.
  EXPECT_FALSE(document->closedWith.has_value());
  vlmx::g_nConversionBusy = 0;
}

TEST_F(ConversionExport, FailureInsideTheDriverFailsAndReleasesTheGuard) {
  // Makes the double of Word fail in the middle of the workflow, after the guard has been taken.
  word->windowFails = true;
  EXPECT_EQ(Convert(), vlmx::last_error::Failure);
  EXPECT_EQ(vlmx::g_nConversionBusy, 0);
  EXPECT_TRUE(Logged(u"VBA::ConvertToPDFEx:Convert to PDF workflow Failed."));
  word->windowFails = false;
  // With the fault removed the same objects convert as far as usual, so the guard is free in
  // practice and not only by its count.
  EXPECT_EQ(Convert(), vlmx::last_error::EngineMissing);
}

TEST_F(ConversionExport, WordWithoutDocumentsRefusesWithoutTakingTheGuard) {
  word->document = nullptr;
  EXPECT_EQ(Convert(), vlmx::last_error::Failure);
  EXPECT_EQ(vlmx::g_nConversionBusy, 0);
}

TEST_F(ConversionExport, MissingAddinFailsBeforeWordIsTouched) {
  // SetUp has already installed the add-in, so it is taken away here, just before the call.
  standins::addin::Uninstall();
  EXPECT_EQ(Convert(), vlmx::last_error::Failure);
  EXPECT_TRUE(Logged(u"VBA::VellumixConvertUsingSettings:Initialization of VLMXWord Failed."));
  EXPECT_FALSE(document->closedWith.has_value());
  standins::addin::Install();
}

TEST_F(ConversionExport, CallerOptionsBecomeTheAddinSettings) {
  WriteOption(*options, o::AttachSource, true);
  WriteOption(*options, o::ConformanceLevel, 3);
  // The result does not matter here, as the run ends without an engine anyway. By then the options
  // have been carried over: AttachSource to 0x2f, ConformanceLevel to 0x6c and OutputPath to 0x2e.
  Convert();
  EXPECT_TRUE(com::FromVariant<bool>(*standins::addin::ReadSetting(0x2f)));
  EXPECT_EQ(com::FromVariant<int32_t>(*standins::addin::ReadSetting(0x6c)), 3);
  EXPECT_EQ(com::FromVariant<std::u16string>(*standins::addin::ReadSetting(0x2e)),
            win::GetTempPathW() + u"report.pdf");
}

TEST_F(ConversionExport, ConformanceNotMeantByTheCallerIsDropped) {
  // SetUp turns this flag on, and with it the level 3 arrives in the test above. With the flag off
  // the same level ends as 0.
  WriteOption(*options, o::CallerFlag85, false);
  WriteOption(*options, o::ConformanceLevel, 3);
  Convert();
  EXPECT_EQ(com::FromVariant<int32_t>(*standins::addin::ReadSetting(0x6c)), 0);
}

}  // namespace
