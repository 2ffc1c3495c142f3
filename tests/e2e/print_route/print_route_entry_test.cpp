// The print route's entry through its exports, with the real add-in and Word: what a request
// keeps, and how a cancel or a missing object ends it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "module/include/conversion_context.h"
#include "module/include/exports.h"
#include "module/include/last_error.h"
#include "module/include/request_globals.h"
#include "platform/addin/prog_ids.h"
#include "platform/addin/progress.h"
#include "platform/addin/settings.h"
#include "platform/addin/strings.h"
#include "platform/addin/word_object.h"
#include "platform/com/class_factory.h"
#include "platform/win/module_table.h"
#include "platform/win/paths.h"
#include "platform/win/scoped_user_profile.h"
#include "platform/word/all.h"
#include "standins/addin/install.h"
#include "standins/addin/session_hooks.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/word/install.h"

namespace {

using namespace vlmx;

constexpr std::u16string_view kModuleFile = u"VLMXWord.dll";

/// The add-in's objects as the add-in hands them over.
struct AddinObjects {
  com::Ptr<com::IDispatch> progress;
  com::Ptr<com::IDispatch> strings;
  com::Ptr<com::IDispatch> settings;
};

// The status dialog has a ProgID of its own, while the strings and settings are fetched from the
// add-in's Word object, so the add-in must be installed before this runs.
AddinObjects MakeAddinObjects() {
  const com::Dispatch word(com::CreateInstance<com::IDispatch>(addin::kWordProgId));
  return {com::CreateInstance<com::IDispatch>(addin::kStatusDialogProgId),
          word.Call<com::Ptr<com::IDispatch>>(addin::word_object::StringsObject.id),
          word.Call<com::Ptr<com::IDispatch>>(addin::word_object::SettingsObject.id)};
}

// Word, the add-in and the module are set up in the constructor, and a test then makes one request
// through UseAppPointer and reads the module's globals. Those globals outlive the fixture, so the
// destructor has to empty them, or the next test would start with this one's context and objects.
class PrintRouteEntryTest : public ::testing::Test {
 protected:
  PrintRouteEntryTest() {
    standins::addin::Install();
    standins::word::Install();
    win::RegisterBuiltinModule(kModuleFile, {});
    win::LoadLibraryW(kModuleFile);
    standins::addin::ClearCancel();
    const std::string source = profile_.Home() + "/letter-" + std::to_string(::getpid()) + ".docx";
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before Word opens it below.
    std::ofstream(source, std::ios::binary)
        << standins::document::build::DocxBuilder().Paragraph("Dear reader").Bytes();
    word_ = word::Application(standins::word::NewApplication());
    document_ = word_.Documents().Open(win::FromNativePath(source));
    objects_ = MakeAddinObjects();
  }
  ~PrintRouteEntryTest() override {
    standins::addin::ClearCancel();
    DeleteConversionContext();
    g_spAddinSettings.Reset();
    g_spActiveDocument.Reset();
    g_spWordApp.Reset();
    win::FreeLibrary(win::GetModuleHandleW(kModuleFile));
  }

  // The settings are a parameter so that a test can hand over a different object in their place;
  // the other three arguments stay the same.
  void UseAppPointer(com::IUnknown* settings) {
    VellumixUseAppPointer(word_.Raw(), objects_.progress.Get(), objects_.strings.Get(), settings);
  }

  const win::ScopedUserProfile profile_;
  word::Application word_;
  word::Document document_;
  AddinObjects objects_;
};

TEST_F(PrintRouteEntryTest, KeepsWordItsDocumentAndTheAddinsObjectsAndReadsTheSettings) {
  g_nLastError = last_error::Cancelled;  // an earlier request's cancel
  com::Dispatch(objects_.settings).Put(addin::settings::Tagging.id, true);
  UseAppPointer(objects_.settings.Get());
  ASSERT_NE(g_pConversionContext, nullptr);
  EXPECT_EQ(g_nLastError, last_error::Success) << "a request starts without the last one's cancel";
  EXPECT_EQ(g_pConversionContext->wordApp.Get(), word_.Raw());
  EXPECT_EQ(word::Document(g_pConversionContext->wordDocument).FullName(), document_.FullName());
  EXPECT_EQ(g_spActiveDocument.Get(), g_pConversionContext->wordDocument.Get());
  EXPECT_TRUE(g_pConversionContext->progressSink);
  EXPECT_TRUE(g_pConversionContext->addinStrings);
  EXPECT_TRUE(g_spAddinSettings);
  EXPECT_NE(g_pConversionContext->settings.tagging, 0);
}

TEST_F(PrintRouteEntryTest, ACancelAtTheFirstReportLeavesNoContext) {
  // The cancel is pending before the request starts, so the call itself has to notice it and drop
  // the context it was building.
  standins::addin::RequestCancel();
  UseAppPointer(objects_.settings.Get());
  EXPECT_EQ(g_pConversionContext, nullptr);
  EXPECT_EQ(g_nLastError, last_error::Cancelled);
}

TEST_F(PrintRouteEntryTest, AMissingSettingsObjectFailsAndKeepsWhatCameBefore) {
  // The strings object takes the place of the settings: a live object, but the wrong one. The
  // context and its strings survive the failure while g_spAddinSettings stays empty, which shows
  // that the strings are taken before the settings are judged.
  UseAppPointer(objects_.strings.Get());
  EXPECT_EQ(g_nLastError, last_error::Failure);
  ASSERT_NE(g_pConversionContext, nullptr);
  EXPECT_TRUE(g_pConversionContext->addinStrings);
  EXPECT_FALSE(g_spAddinSettings);
}

TEST_F(PrintRouteEntryTest, TheInternalDriverChangesNothing) {
  // Starting from a value other than Success makes a driver that resets the error visible.
  g_nLastError = last_error::Cancelled;
  VellumixInternalDriver();
  EXPECT_EQ(g_pConversionContext, nullptr);
  EXPECT_EQ(g_nLastError, last_error::Cancelled);
}

}  // namespace
