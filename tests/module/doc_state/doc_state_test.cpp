// Recording Word's settings before a print-road conversion and putting them back after a failure,
// through Word's stand-in over a document of our own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "module/include/conversion_context.h"
#include "module/include/request_globals.h"
#include "module/workflow/saved_word_settings.h"
#include "platform/com/dispatch_client.h"
#include "platform/com/error_observer.h"
#include "platform/win/paths.h"
#include "platform/word/all.h"
#include "standins/addin/install.h"
#include "standins/addin/settings_store.h"
#include "standins/addin/word_object.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/word/install.h"

namespace {

constexpr int32_t kInches = 0;
constexpr int32_t kPoints = 3;
constexpr int32_t kDraftView = 1;
constexpr int32_t kPrintLayout = 3;

/// A request over Word with one saved document open, as CreatePDFFile leaves it before the save.
class DocumentState : public ::testing::Test {
 protected:
  void SetUp() override {
    standins::word::Install();
    standins::addin::Install();
    standins::addin::ResetSettings();
    application = word::Application::Create();
    request = std::make_unique<vlmx::CConversionContext>();
    request->settings.wordMajorVersion = 16;
    vlmx::g_pConversionContext = request.get();
    vlmx::g_spWordApp = application.Object();
    vlmx::g_spAddinSettings =
        com::Make<standins::addin::WordObject>()->SettingsObject().TryAs<addin::IAddinSettings>();
    path = std::filesystem::temp_directory_path() / ("vlmx-docstate-" + std::to_string(::getpid()) + ".docx");
    std::ofstream(path, std::ios::binary)
        << standins::document::build::DocxBuilder().Heading(1, "Report").Paragraph("Body text.").Bytes();
    document = application.Documents().Open(win::FromNativePath(path.string()));
    vlmx::g_spActiveDocument = document.Object();
    vlmx::g_SavedWordSettings = vlmx::SavedWordSettings();
    vlmx::g_bRestoreByReopen = false;
    vlmx::g_bDocumentSavedAtStart = false;
  }
  void TearDown() override {
    for (const com::ErrorReport& report : recorder.Reports()) {
      if (!failureExpected) ADD_FAILURE() << report.place << ": " << report.message;
    }
    vlmx::g_pConversionContext = nullptr;
    vlmx::g_spActiveDocument = nullptr;
    vlmx::g_spAddinSettings = nullptr;
    vlmx::g_spWordApp = nullptr;
    vlmx::g_SavedWordSettings = vlmx::SavedWordSettings();
    std::filesystem::remove(path);
  }

  static com::Dispatch Child(const com::Dispatch& object, std::u16string_view name) {
    return com::Dispatch(object.Get<com::Ptr<com::IDispatch>>(name));
  }
  com::Dispatch Options() const { return Child(Word(), u"Options"); }
  com::Dispatch View() const {
    return Child(Child(com::Dispatch(document.Object()), u"ActiveWindow"), u"View");
  }
  com::Dispatch Word() const { return com::Dispatch(application.Object()); }

  /// The user's own choices, none of them what the conversion prints with.
  void SetUserChoices() {
    Options().Put(u"MeasurementUnit", kInches);
    Options().Put(u"MapPaperSize", true);
    View().Put(u"Type", kDraftView);
    View().Put(u"ShowAll", true);
    View().Put(u"ShowTabs", true);
    Word().Put(u"DisplayAlerts", -1);
    com::Dispatch(document.Object()).Put(u"TrackRevisions", true);
  }

  com::ErrorRecorder recorder;
  /// Whether the case makes a Word or add-in call fail on purpose.
  bool failureExpected = false;
  word::Application application;
  word::Document document;
  std::unique_ptr<vlmx::CConversionContext> request;
  std::filesystem::path path;
};

TEST_F(DocumentState, SaveAppliesThePrintStateAndRestoreGivesTheUserTheirChoicesBack) {
  SetUserChoices();
  vlmx::SaveDocumentState();
  EXPECT_EQ(Options().Get<int32_t>(u"MeasurementUnit"), kPoints);
  EXPECT_FALSE(Options().Get<bool>(u"MapPaperSize"));
  EXPECT_EQ(View().Get<int32_t>(u"Type"), kPrintLayout);
  EXPECT_FALSE(View().Get<bool>(u"ShowAll"));
  EXPECT_FALSE(View().Get<bool>(u"ShowTabs"));
  EXPECT_EQ(Word().Get<int32_t>(u"DisplayAlerts"), 0);
  EXPECT_FALSE(com::Dispatch(document.Object()).Get<bool>(u"TrackRevisions"));
  EXPECT_TRUE(vlmx::g_SavedWordSettings.Has(vlmx::SavedField::SeekView));
  // Markup is shown in the final view, so the view flag says final and no revision is settled.
  EXPECT_EQ(request->settings.stateWord1, 1);

  vlmx::RestoreDocState(true);
  EXPECT_EQ(Options().Get<int32_t>(u"MeasurementUnit"), kInches);
  EXPECT_TRUE(Options().Get<bool>(u"MapPaperSize"));
  EXPECT_EQ(View().Get<int32_t>(u"Type"), kDraftView);
  EXPECT_TRUE(View().Get<bool>(u"ShowAll"));
  EXPECT_TRUE(View().Get<bool>(u"ShowTabs"));
  EXPECT_EQ(Word().Get<int32_t>(u"DisplayAlerts"), -1);
  EXPECT_TRUE(com::Dispatch(document.Object()).Get<bool>(u"TrackRevisions"));
}

// A failure before the save (a failed printer check, an early exception) must not overwrite the
// user's options with the record's initial values, nor those an earlier request recorded.
TEST_F(DocumentState, RestoreWithoutASaveOfThisRequestLeavesWordAsItIs) {
  SetUserChoices();
  vlmx::SaveDocumentState();
  vlmx::RestoreDocState(true);
  vlmx::g_SavedWordSettings.Forget();  // the next request starts
  Options().Put(u"MeasurementUnit", 1);
  Options().Put(u"MapPaperSize", false);
  View().Put(u"Type", kPrintLayout);
  vlmx::g_bRestoreByReopen = true;
  vlmx::RestoreDocState(true);
  EXPECT_EQ(Options().Get<int32_t>(u"MeasurementUnit"), 1);
  EXPECT_FALSE(Options().Get<bool>(u"MapPaperSize"));
  EXPECT_EQ(View().Get<int32_t>(u"Type"), kPrintLayout);
  EXPECT_EQ(Word().Get<int32_t>(u"DisplayAlerts"), -1);
  // The document was not saved to its file before this request, so it stays open as it is.
  EXPECT_TRUE(vlmx::g_spActiveDocument);
}

TEST_F(DocumentState, SaveThatFailsHalfWayRestoresOnlyWhatItRecorded) {
  SetUserChoices();
  vlmx::g_SavedWordSettings.measurementUnit = 99;  // left by an earlier request
  // A modified document asks the add-in whether to save it; without the add-in the save stops
  // right after its first field.
  com::Dispatch(document.Object()).Put(u"Saved", false);
  vlmx::g_spAddinSettings = nullptr;
  failureExpected = true;
  vlmx::SaveDocumentState();
  EXPECT_TRUE(vlmx::g_SavedWordSettings.Has(vlmx::SavedField::DocumentModified));
  EXPECT_FALSE(vlmx::g_SavedWordSettings.Has(vlmx::SavedField::MeasurementUnit));
  vlmx::RestoreDocState(false);
  EXPECT_EQ(Options().Get<int32_t>(u"MeasurementUnit"), kInches);
  EXPECT_EQ(View().Get<int32_t>(u"Type"), kDraftView);
  EXPECT_EQ(Word().Get<int32_t>(u"DisplayAlerts"), -1);
}

TEST_F(DocumentState, UnsavedChangesAreSavedOnlyWithTheAutomaticSaveOption) {
  com::Dispatch(document.Object()).Put(u"Saved", false);
  vlmx::SaveDocumentState();
  EXPECT_TRUE(vlmx::g_SavedWordSettings.documentModified);
  EXPECT_FALSE(com::Dispatch(document.Object()).Get<bool>(u"Saved"));

  ASSERT_TRUE(standins::addin::WriteSetting(0x2c, com::Variant(true)));
  vlmx::SaveDocumentState();
  EXPECT_FALSE(vlmx::g_SavedWordSettings.documentModified);
  EXPECT_TRUE(com::Dispatch(document.Object()).Get<bool>(u"Saved"));
}

TEST_F(DocumentState, CommentsBecomingAnnotationsAreHiddenFromThePrint) {
  ASSERT_TRUE(standins::addin::WriteSetting(0x09, com::Variant(true)));
  request->settings.comments = 1;
  vlmx::SaveDocumentState();
  EXPECT_FALSE(View().Get<bool>(u"ShowComments"));
  EXPECT_EQ(request->settings.comments, 1);
}

}  // namespace
