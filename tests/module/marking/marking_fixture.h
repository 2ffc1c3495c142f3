// A request over Word with one document made by the test builder, for the marking passes: the
// add-in's progress window and texts, and a reading of the document that shows its marker runs.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "module/include/conversion_context.h"
#include "module/include/last_error.h"
#include "module/include/request_globals.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/marker_runs.h"
#include "platform/com/error_observer.h"
#include "platform/com/object.h"
#include "platform/win/paths.h"
#include "platform/word/all.h"
#include "standins/addin/install.h"
#include "standins/addin/status_dialog.h"
#include "standins/addin/word_object.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/word/install.h"

namespace marking_test {

using standins::document::build::DocxBuilder;

/// Text of a document with each marker run shown in brackets: "E = mc[P]2[P]".
inline std::u16string ShowMarkers(const word::Range& story) {
  std::u16string shown;
  bool inMarker = false;
  const word::Characters characters = story.Characters();
  for (int32_t i = 1, n = characters.Count(); i <= n; ++i) {
    const word::Range character = characters.Item(i);
    const bool marker = character.Font().Name() == vlmx::kMarkerFontWordName;
    if (marker != inMarker) shown += marker ? u"[" : u"]";
    inMarker = marker;
    shown += character.Text();
  }
  if (inMarker) shown += u"]";
  return shown;
}

/// A request with Word, the add-in's progress window and texts, and one open document.
class MarkingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    standins::word::Install();
    standins::addin::Install();
    application = word::Application::Create();
    request = std::make_unique<vlmx::CConversionContext>();
    vlmx::g_pConversionContext = request.get();
    vlmx::g_nLastError = vlmx::last_error::Success;
    request->wordApp = application.Object();
    status = com::Make<standins::addin::StatusDialog>();
    request->progressSink = com::Ptr<addin::IAddinProgress>(status.Get());
    request->addinStrings = com::Ptr<addin::IAddinStrings>(com::Make<standins::addin::StringsObject>().Get());
    vlmx::g_spAddinSettings =
        com::Make<standins::addin::WordObject>()->SettingsObject().TryAs<addin::IAddinSettings>();
    vlmx::ConversionSettings& settings = request->settings;
    settings.wordMajorVersion = 16;
    settings.tagging = 1;
    settings.setting0x56 = 1;
    settings.footnoteLinks = 1;
    settings.structurePassSwitch = 1;
  }
  void TearDown() override {
    vlmx::g_pConversionContext = nullptr;
    vlmx::g_spActiveDocument = nullptr;
    vlmx::g_spAddinSettings = nullptr;
    if (file_) std::filesystem::remove(file_->path);
    for (const com::ErrorReport& gap : recorder.Gaps()) {
      const bool allowed =
          std::find(allowedGaps.begin(), allowedGaps.end(), gap.message) != allowedGaps.end();
      if (!allowed) ADD_FAILURE() << gap.place << ": " << gap.message;
    }
  }

  /// Opens the document `builder` makes as the request's document.
  word::Document Open(const DocxBuilder& builder) {
    static std::atomic<int> counter{0};
    if (file_) std::filesystem::remove(file_->path);
    file_ = std::make_unique<File>();
    file_->path = std::filesystem::temp_directory_path() /
                  ("vlmx-marking-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".docx");
    std::ofstream(file_->path, std::ios::binary) << builder.Bytes();
    document = application.Documents().Open(win::FromNativePath(file_->path.string()));
    request->wordDocument = document.Object();
    vlmx::g_spActiveDocument = document.Object();
    return document;
  }

  /// An engine-route preparation context over the document, as the pass makes it.
  vlmx::DocPrepContext& Prep() {
    request->docPrep = vlmx::MakeDocPrepContext(true);
    request->docPrep->document = document.Object();
    return *request->docPrep;
  }

  word::Selection Selection() const { return document.ActiveWindow().Selection(); }
  std::u16string Shown() const { return ShowMarkers(document.Content()); }

  com::ErrorRecorder recorder;
  /// Members that Word's stand-in lacks and that the case reaches on purpose.
  std::vector<std::string> allowedGaps;
  /// The message of a gap report for a member Word's stand-in lacks.
  [[gnu::noinline]] static std::string UnknownMember(const char* name) {
    std::string message = "unknown member ";
    message.append(name);
    return message;
  }
  word::Application application;
  word::Document document;
  std::unique_ptr<vlmx::CConversionContext> request;
  com::Ptr<standins::addin::StatusDialog> status;

 private:
  struct File {
    std::filesystem::path path;
  };
  std::unique_ptr<File> file_;
};

}  // namespace marking_test
