// The print road's preparation with the real add-in and Word: what a print cannot carry is
// settled by the user's answers, and the answers decide what is switched off, stopped or saved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "module/include/conversion_context.h"
#include "module/include/last_error.h"
#include "module/include/request_globals.h"
#include "module/workflow/addin_objects.h"
#include "module/workflow/app_language.h"
#include "module/workflow/print_road_preparation.h"
#include "platform/addin/message_box.h"
#include "platform/addin/settings.h"
#include "platform/com/value_conversion.h"
#include "platform/win/module_table.h"
#include "platform/win/paths.h"
#include "platform/win/scoped_user_profile.h"
#include "platform/word/all.h"
#include "standins/addin/install.h"
#include "standins/addin/session_hooks.h"
#include "standins/addin/settings_store.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/word/install.h"
#include "tests/support/shell_run.h"

namespace {

using test_support::Bytes;

using namespace vlmx;
namespace s = addin::settings;
namespace mb = addin::message_box;
namespace build = standins::document::build;

constexpr char kProtected[] = "<w:documentProtection w:edit=\"readOnly\" w:enforcement=\"1\"/>";
constexpr char kTwoPagesOnOne[] = "<w:printTwoOnOne/>";

int32_t Setting(com::DISPID id) { return com::FromVariant<int32_t>(*standins::addin::ReadSetting(id)); }

class PrintRoadTest : public ::testing::Test {
 protected:
  PrintRoadTest() {
    standins::addin::Install();
    standins::word::Install();
    standins::addin::ResetSettings();
    standins::addin::SetMessageHandler([this](std::u16string_view text, std::u16string_view, uint32_t) {
      asked.emplace_back(text);
      return text.find(no) != std::u16string_view::npos && !no.empty() ? mb::IdNo : mb::IdYes;
    });
  }
  ~PrintRoadTest() override {
    standins::addin::SetMessageHandler(nullptr);
    DeleteConversionContext();
    ShutdownVellumixDLL();
    g_spActiveDocument.Reset();
    g_spWordApp.Reset();
    standins::addin::ResetSettings();
  }

  /// A request over a new document with the given settings.xml content, tagging and conformance.
  void StartRequest(build::DocxBuilder builder, int32_t conformance) {
    source_ = profile_.Home() + "/road-" + std::to_string(::getpid()) + ".docx";
    std::ofstream(source_, std::ios::binary) << builder.Paragraph("Field notes").Bytes();
    word_ = word::Application(standins::word::NewApplication());
    document_ = word_.Documents().Open(win::FromNativePath(source_));
    g_pConversionContext = new CConversionContext();
    g_pConversionContext->wordApp = com::Ptr<com::IDispatch>(word_.Raw());
    g_spWordApp = g_pConversionContext->wordApp;
    g_spActiveDocument = com::Ptr<com::IDispatch>(document_.Raw());
    InitEverything(true);
    ASSERT_TRUE(g_bDllInitialized);
    com::Dispatch settings(com::Ptr<com::IDispatch>(g_spAddinSettings.Get()));
    settings.Put(s::Tagging.id, true);
    settings.Put(s::Conformance.id, conformance);
    InitEverything(true);
    SnapshotTaggingSetting();
    g_nLastError = last_error::Success;
    g_bStopConversion = false;
  }

  bool Prepare() { return PreparePrintRoad(*g_pConversionContext); }

  const win::ScopedUserProfile profile_;
  std::string source_;
  word::Application word_;
  word::Document document_;
  std::vector<std::u16string> asked;
  std::u16string no;  ///< The question answered No: a part of its text.
};

TEST_F(PrintRoadTest, APlainDocumentIsReadyWithoutAQuestion) {
  StartRequest(build::DocxBuilder(), 1);
  EXPECT_TRUE(Prepare());
  EXPECT_TRUE(asked.empty());
  EXPECT_NE(g_pConversionContext->settings.tagging, 0);
  EXPECT_EQ(Setting(s::Conformance.id), 1);
}

TEST_F(PrintRoadTest, YesToAProtectedDocumentGoesOnUntaggedAndTheSettingsClaimTheBasicLevel) {
  StartRequest(build::DocxBuilder().Settings(kProtected), 1);
  EXPECT_TRUE(Prepare());
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].find(u"PDF/A-1a becomes PDF/A-1b"), std::u16string::npos) << "names both levels";
  EXPECT_EQ(g_pConversionContext->settings.tagging, 0);
  EXPECT_EQ(g_pConversionContext->settings.conformance, 2);
  EXPECT_EQ(Setting(s::Conformance.id), 2) << "the next read of the settings must not claim level a";
  EXPECT_EQ(Setting(s::Tagging.id), 0);
  EXPECT_EQ(Setting(s::FootnoteLinks.id), 0);
  EXPECT_FALSE(g_bTaggingRequested);
}

TEST_F(PrintRoadTest, NoToAProtectedDocumentStopsWithTheProtectedCode) {
  StartRequest(build::DocxBuilder().Settings(kProtected), 0);
  no = u"protected";
  EXPECT_FALSE(Prepare());
  EXPECT_EQ(g_nLastError, last_error::Protected);
  EXPECT_TRUE(g_bStopConversion);
}

TEST_F(PrintRoadTest, TwoPagesOnOneSheetSwitchOffTaggingButKeepTheNoteLinks) {
  StartRequest(build::DocxBuilder().Settings(kTwoPagesOnOne), 3);
  com::Dispatch(com::Ptr<com::IDispatch>(g_spAddinSettings.Get())).Put(s::FootnoteLinks.id, true);
  EXPECT_TRUE(Prepare());
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(Setting(s::Tagging.id), 0);
  EXPECT_NE(Setting(s::FootnoteLinks.id), 0);
  EXPECT_EQ(Setting(s::Conformance.id), 4);
}

TEST_F(PrintRoadTest, NoToTwoPagesOnOneSheetStops) {
  StartRequest(build::DocxBuilder().Settings(kTwoPagesOnOne), 8);
  no = u"sheet";
  EXPECT_FALSE(Prepare());
  EXPECT_TRUE(g_bStopConversion);
  EXPECT_EQ(Setting(s::Conformance.id), 8) << "a PDF/X level is never lowered";
}

TEST_F(PrintRoadTest, AChangedDocumentIsSavedOnlyWhenTheUserSaysYes) {
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    StartRequest(build::DocxBuilder(), 0);
    const std::string written = Bytes(source_);
    document_.Range(0, 0).InsertBefore(u"More ");
    no = yes ? u"" : u"unsaved changes";
    EXPECT_TRUE(Prepare());
    EXPECT_EQ(document_.Saved(), yes);
    EXPECT_EQ(Bytes(source_) != written, yes);
    DeleteConversionContext();
  }
}

}  // namespace
