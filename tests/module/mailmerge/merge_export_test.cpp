// The export in one process: what it leaves in Word when it succeeds and when it is cancelled.
#include <gtest/gtest.h>

#include <filesystem>

#include "merge_world.h"
#include "module/include/conversion_context.h"
#include "module/include/exports.h"
#include "module/include/last_error.h"
#include "module/logging/registry.h"
#include "module/mailmerge/merge_globals.h"
#include "module/mailmerge/merge_output_place.h"
#include "platform/addin/conversion_options.h"
#include "platform/com/value_conversion.h"
#include "platform/win/module_table.h"
#include "platform/win/paths.h"
#include "platform/win/scoped_user_profile.h"
#include "platform/word/all.h"
#include "standins/addin/conversion_options.h"
#include "standins/addin/mail_merge_options.h"
#include "standins/addin/session_hooks.h"

namespace {

namespace build = standins::document::build;
namespace fs = std::filesystem;
using merge_test::MergeWorld;

constexpr int32_t kKeepPdfs = 1;
constexpr std::u16string_view kBaseName = u"letter";
constexpr char16_t kModuleFile[] = u"VLMXWord.dll";

build::DocxBuilder Letter() {
  build::DocxBuilder main;
  main.Paragraph("Dear ", build::Field(" MERGEFIELD Name ", "\u00abName\u00bb"), ",").Paragraph("Regards");
  return main;
}

// Each test gets its own Word world with a letter and three records, an output folder inside that
// world, and merge choices that keep the PDFs there.
class MergeExport : public ::testing::Test {
 protected:
  void SetUp() override {
    world = std::make_unique<MergeWorld>(Letter(), merge_test::kThreeNames);
    out = world->folder / "out";
    // The folder lies inside the world's folder, so the world has to be created first. The merge
    // receives it as a Windows path, hence the conversion below.
    fs::create_directories(out);
    standins::addin::SetMailMergeChoices({.deliveryMode = kKeepPdfs,
                                          .baseName = std::u16string(kBaseName),
                                          .outputFolder = win::FromNativePath(out.string())});
    // The module under the name the host library's loader looks for, as Word would have loaded it.
    if (win::GetModuleHandleW(kModuleFile) == nullptr) {
      win::RegisterBuiltinModule(kModuleFile, {});
      win::LoadLibraryW(kModuleFile);
    }
  }
  // An observer may hold references to locals of the finished test, and a cancel request left
  // standing would stop the next merge, so both are cleared before the world goes.
  void TearDown() override {
    standins::addin::SetProgressObserver({});
    standins::addin::ClearCancel();
    world.reset();
  }

  // Calls the exported function with new conversion options each time. It returns 0 on success and
  // a nonzero code when the merge was cancelled.
  int32_t Merge() {
    const com::Ptr<addin::IConversionOptions> options(com::Make<standins::addin::ConversionOptions>().Get());
    return VellumixMailMergeToPDF(world->applicationObject.Get(), options.Get());
  }

  size_t PdfCount() const {
    size_t count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(out))
      count += entry.path().extension() == ".pdf";
    return count;
  }

  /// The merge remembers its folder in the user's settings.
  win::ScopedUserProfile profile;
  // Declared after the profile, so the world is also destroyed before it and can still reach the
  // user's settings while it closes.
  std::unique_ptr<MergeWorld> world;
  fs::path out;
};

TEST_F(MergeExport, AnEditNotYetSavedStaysUnsavedAndTheMarkerIsGone) {
  world->application.ActiveDocument().Range(0, 0).InsertBefore(u"Hello. ");
  const std::u16string edited = world->MainText();
  // Guards the premise: if the insertion had not marked the document as changed, the check at the
  // end would prove nothing about the merge.
  ASSERT_FALSE(world->application.ActiveDocument().Saved());
  EXPECT_EQ(Merge(), 0);
  EXPECT_EQ(PdfCount(), 3u);
  EXPECT_EQ(world->application.Documents().Count(), 1);
  // The text must equal the edited text exactly, so whatever the merge put into the main document
  // for its own use has to be taken out again.
  EXPECT_EQ(world->MainText(), edited);
  EXPECT_FALSE(world->application.ActiveDocument().Saved())
      << "closing would lose the edit without a question";
}

TEST_F(MergeExport, ACancelRightAfterWordMergedClosesTheMergedDocumentAndCleansTheMainOne) {
  const std::u16string before = world->MainText();
  const word::Application application = world->application;
  // The user cancels as soon as the merged document is open.
  standins::addin::SetProgressObserver([application](float, std::u16string_view) {
    // Two open documents mean that the merged one now exists beside the main one. The application
    // is captured by value, so the observer doesn't depend on the fixture.
    if (application.Documents().Count() == 2) standins::addin::RequestCancel();
  });
  EXPECT_EQ(Merge(), -1);
  standins::addin::SetProgressObserver({});
  EXPECT_EQ(world->application.Documents().Count(), 1);
  EXPECT_EQ(world->application.ActiveDocument().FullName(), world->mainFullName);
  EXPECT_EQ(world->MainText(), before);
  // Nothing was edited here, so the document must still count as saved, although the merge changed
  // it on the way. The test before this one checks the opposite case.
  EXPECT_TRUE(world->application.ActiveDocument().Saved());
  EXPECT_EQ(PdfCount(), 0u);
}

// A record reports to the merge's status dialog: a cancel there stops the record's conversion
// at its next report, before any PDF of it is written.
TEST_F(MergeExport, ACancelInTheMergesDialogStopsTheRecordBeingConverted) {
  bool cancelled = false;
  standins::addin::SetProgressObserver([&cancelled](float, std::u16string_view) {
    // Progress is also reported outside the conversion of a record. A conversion context with
    // resetProgress set marks the reports that matter here, and the flag makes sure the dialog is
    // cancelled just once.
    const bool convertingRecords =
        vlmx::g_pConversionContext != nullptr && vlmx::g_pConversionContext->resetProgress;
    if (cancelled || !convertingRecords || !vlmx::g_spMailMergeStatusDlg) return;
    cancelled = true;
    com::Dispatch(vlmx::g_spMailMergeStatusDlg).Put(u"Cancelled", true);
  });
  EXPECT_EQ(Merge(), vlmx::last_error::Cancelled)
      << "the record's conversion stopped, not the merge after it";
  standins::addin::SetProgressObserver({});
  // Without this check the test could pass for the wrong reason, since no PDFs would also be the
  // outcome if no record had been reached.
  ASSERT_TRUE(cancelled) << "no record was converted";
  EXPECT_EQ(PdfCount(), 0u);
  EXPECT_EQ(world->application.Documents().Count(), 1);
}

}  // namespace
