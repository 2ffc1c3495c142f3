// Settings read by dispatch id, the output-name rules and the small predicates of the request.
#include <gtest/gtest.h>

#include "module/include/conversion_context.h"
#include "module/include/request_globals.h"
#include "module/workflow/addin_objects.h"
#include "module/workflow/dynamic_view_feasibility.h"
#include "module/workflow/file_paths.h"
#include "module/workflow/output_file_name.h"
#include "module/workflow/progress_report.h"
#include "module/workflow/read_settings.h"
#include "platform/com/safearray.h"
#include "platform/com/value_conversion.h"
#include "platform/win/temp_folder.h"
#include "standins/addin/install.h"
#include "standins/addin/session_hooks.h"
#include "standins/addin/settings_store.h"
#include "tests/module/workflow_entry/word_double.h"

namespace {

// A request whose add-in objects exist, as InitEverything leaves them.
class Request : public ::testing::Test {
 protected:
  void SetUp() override {
    standins::addin::Install();
    standins::addin::ResetSettings();
    standins::addin::ClearCancel();
    document->folder = u"Z:\\work\\docs";
    word->document = document;
    // Allocated with new because DeleteConversionContext disposes of it in TearDown.
    vlmx::g_pConversionContext = new vlmx::CConversionContext();
    vlmx::g_pConversionContext->wordApp = word;
    vlmx::g_spActiveDocument = document;
    // A path left by an earlier test would be taken for one given by the caller.
    vlmx::g_strFinalPdfPath.clear();
    // Comes after the context, Word and the active document are in place, so that the
    // initialisation finds them.
    vlmx::InitEverything(true);
    ASSERT_TRUE(vlmx::g_bDllInitialized);
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the module's add-in objects go first, then the context.
    vlmx::ShutdownVellumixDLL();
    vlmx::DeleteConversionContext();
    vlmx::g_spActiveDocument.Reset();
  }

  // Writes to the add-in's store only. The settings block of the context does not change until the
  // next Read.
  void Set(com::DISPID id, const com::Variant& value) {
    ASSERT_TRUE(standins::addin::WriteSetting(id, value));
  }
  // Fills the context's one settings block from the add-in and returns a reference to it, not a
  // copy. A reference from an earlier call therefore shows the values of the latest one.
  vlmx::ConversionSettings& Read() {
    vlmx::ReadSettingsFromAddin(vlmx::g_pConversionContext->settings, vlmx::g_spAddinSettings.Get());
    return vlmx::g_pConversionContext->settings;
  }
  // Asks the add-in's store, not the settings block, and expects the setting to exist there.
  bool SettingIsOn(com::DISPID id) { return com::FromVariant<bool>(*standins::addin::ReadSetting(id)); }

  com::Ptr<test_word::Application> word = com::Make<test_word::Application>();
  com::Ptr<test_word::Document> document = com::Make<test_word::Document>();
};

TEST_F(Request, DefaultsGiveTaggingCompatibilitySevenAndTheWholeDocument) {
  const vlmx::ConversionSettings& settings = Read();
  EXPECT_NE(settings.tagging, 0);
  EXPECT_EQ(settings.compatibility, 7);
  EXPECT_EQ(settings.wordMajorVersion, 16);
  EXPECT_NE(settings.footnoteLinks, 0);
  EXPECT_EQ(settings.bookmarkOptionIndexed0, 1);
  EXPECT_EQ(settings.firstPage, 1);
  // With a first page of 1, a last page of -1 stands for no upper limit, which means the whole
  // document.
  EXPECT_EQ(settings.lastPage, -1);
  EXPECT_EQ(settings.securityRequested, 0);
  EXPECT_EQ(settings.dynamicViewOff, 0);
}

TEST_F(Request, PdfXTurnsLinksAndCommentsOffInTheBlockAndTheAddin) {
  Set(0x6c, com::Variant(int32_t{7}));
  // Turned on first, so that finding it off afterwards is the work of Read and not of a default.
  Set(0x09, com::Variant(true));
  const vlmx::ConversionSettings& settings = Read();
  EXPECT_EQ(settings.pdfAConformance, 0);
  for (int32_t value : {settings.comments, settings.bookmarkOptionA, settings.bookmarkOptionB,
                        settings.bookmarkOptionC, settings.footnoteLinks}) {
    EXPECT_EQ(value, 0);
  }
  // Read also writes back: the settings that it turns off in the block must be off in the add-in's
  // store too.
  for (com::DISPID id : {0x09, 0x0d, 0x0f, 0x10, 0x11}) EXPECT_FALSE(SettingIsOn(id)) << id;
}

TEST_F(Request, DynamicPdfOptionTurnsDetailedTaggingOff) {
  Set(0x56, com::Variant(true));
  Set(0x8f, com::Variant(true));
  EXPECT_EQ(Read().setting0x56, 0);
  Set(0x8f, com::Variant(false));
  // Set again so that the second half does not depend on what the first Read left in the store.
  // Now only 0x8f differs.
  Set(0x56, com::Variant(true));
  EXPECT_NE(Read().setting0x56, 0);
}

TEST_F(Request, PageRangeNeedsTwoPagesAndAPageRangeMode) {
  struct Case {
    int32_t mode;
    std::vector<int32_t> pages;
    int32_t first;
    int32_t last;
  };
  // The add-in counts pages from 0 and the block from 1: {0, 4} becomes 1 to 5, and {2, 2} the
  // single page 3. A list with one entry, or mode 0 with a good list, leaves the whole document, 1
  // to -1.
  for (const Case& c :
       {Case{3, {0, 4}, 1, 5}, Case{1, {2, 2}, 3, 3}, Case{3, {4}, 1, -1}, Case{0, {0, 4}, 1, -1}}) {
    Set(0x80, com::Variant(c.mode));
    com::Variant range = com::ToVariant(c.pages);
    standins::addin::SetPageRange(range);
    const vlmx::ConversionSettings& settings = Read();
    EXPECT_EQ(settings.firstPage, c.first) << c.mode << " with " << c.pages.size() << " pages";
    EXPECT_EQ(settings.lastPage, c.last) << c.mode << " with " << c.pages.size() << " pages";
  }
}

TEST_F(Request, PasswordCountsOnlyWithItsText) {
  // The switch alone does not ask for security; it counts once 0x27 holds a text as well.
  Set(0x25, com::Variant(true));
  EXPECT_EQ(Read().securityRequested, 0);
  Set(0x27, com::Variant(u"secret"));
  EXPECT_NE(Read().securityRequested, 0);
}

TEST_F(Request, CallerPathIsKeptAndTheAutomaticRoadProposesTheDocumentsFolder) {
  vlmx::g_strFinalPdfPath = u"Z:\\out\\given.pdf";
  EXPECT_EQ(vlmx::GetFinalPDFFileName(false), u"Z:\\out\\given.pdf");
  // A path that is not empty wins, so it is cleared to reach the proposal, which starts from the
  // folder set in SetUp.
  vlmx::g_strFinalPdfPath.clear();
  EXPECT_EQ(vlmx::GetFinalPDFFileName(false), u"Z:\\work\\docs\\report.pdf");
}

TEST_F(Request, ProgressForwardsTheIncrementAndResetClearsIt) {
  std::vector<std::pair<float, std::u16string>> reports;
  standins::addin::SetProgressObserver([&](float position, std::u16string_view text) {
    reports.emplace_back(position, std::u16string(text));
  });
  // Earlier reports may have moved the position, so both calls start from a known one.
  standins::addin::ResetProgressPosition();
  EXPECT_FALSE(vlmx::ReportProgressToAddin(1, 25, u"Tagging", nullptr, true, false));
  EXPECT_FALSE(vlmx::ReportProgressToAddin(1, 25, u"Tagging", nullptr, true, true));
  // The observer refers to a local vector, so it has to be removed before the test returns.
  standins::addin::SetProgressObserver(nullptr);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0], std::make_pair(25.0f, std::u16string(u"Tagging")));
  // The last argument, true in the second call, empties the text. The number is 25 again and not
  // 50, so the increment is forwarded and not a running sum.
  EXPECT_EQ(reports[1], std::make_pair(25.0f, std::u16string()));
}

TEST_F(Request, CancelledStatusStopsBeforeTheAddinIsCalled) {
  int calls = 0;
  standins::addin::SetProgressObserver([&](float, std::u16string_view) { ++calls; });
  standins::addin::RequestCancel();
  // The return value true means cancelled. The status object already says so, and the observer
  // sees no call.
  EXPECT_TRUE(vlmx::ReportProgressToAddin(1, 5, {}, vlmx::g_spAddinStatusDialog.Get(), true, false));
  EXPECT_EQ(calls, 0);
  // Without a status object the add-in's own answer carries the cancel.
  EXPECT_TRUE(vlmx::ReportProgressToAddin(1, 5, {}, nullptr, true, false));
  EXPECT_EQ(calls, 1);
  standins::addin::SetProgressObserver(nullptr);
  standins::addin::ClearCancel();
}

TEST(RequestPredicates, DynamicViewFailureSticksAndTheLastReasonWins) {
  vlmx::CConversionContext context;
  // A new context has no failure, so the dynamic view counts as active from the start.
  EXPECT_TRUE(vlmx::IsDynamicPDFCreationActive(context));
  context.SetDynamicViewFailure(vlmx::dynamic_view_failure::FlowchartsOverlap);
  // The second call replaces the reason but does not make the view active again.
  context.SetDynamicViewFailure(vlmx::dynamic_view_failure::TablesHtmlFailed);
  EXPECT_FALSE(vlmx::IsDynamicPDFCreationActive(context));
  EXPECT_EQ(context.dynamicViewFailureReason, vlmx::dynamic_view_failure::TablesHtmlFailed);
}

TEST(RequestPredicates, HttpUrls) {
  // The scheme is recognised whatever its case.
  EXPECT_TRUE(vlmx::IsHttpUrl(u"HTTPS://example.org"));
  EXPECT_FALSE(vlmx::IsHttpUrl(u"http://a"));
  // This makes 8 + 292 = 300 characters, which is refused although the scheme is https.
  EXPECT_FALSE(vlmx::IsHttpUrl(u"https://" + std::u16string(292, u'a')));
  EXPECT_FALSE(vlmx::IsHttpUrl(u"ftp://example.org/file"));
}

TEST(RequestPredicates, RemoveExtensionLooksOnlyAtTheFileName) {
  // The point in the folder name must not be taken for the start of an extension; the second line
  // has no other point and comes back unchanged.
  EXPECT_EQ(vlmx::RemoveExtension(u"Z:\\a.b\\report.docx"), u"Z:\\a.b\\report");
  EXPECT_EQ(vlmx::RemoveExtension(u"Z:\\a.b\\report"), u"Z:\\a.b\\report");
  // A point that begins the file name does not start an extension, with or without a folder before
  // it.
  EXPECT_EQ(vlmx::RemoveExtension(u"Z:\\docs\\.hidden"), u"Z:\\docs\\.hidden");
  EXPECT_EQ(vlmx::RemoveExtension(u".profile"), u".profile");
}

TEST(RequestPredicates, MajorVersionNeedsAPoint) {
  EXPECT_EQ(vlmx::ParseMajorVersion(u"16.0"), 16);
  // Without a point the result is 0, even though the text is a number; empty text gives 0 too.
  EXPECT_EQ(vlmx::ParseMajorVersion(u"16"), 0);
  EXPECT_EQ(vlmx::ParseMajorVersion(u""), 0);
}

TEST(RequestPredicates, TempPdfNameLeavesNoFileBehind) {
  const std::u16string name = vlmx::GetTempPdfFileName();
  ASSERT_FALSE(name.empty());
  EXPECT_TRUE(name.ends_with(u".pdf"));
  EXPECT_TRUE(vlmx::IsPathInTempFolder(name));
  EXPECT_FALSE(vlmx::FileExists(name));
  // The temporary file that Windows creates to reserve a name ends in .TMP, so the same base name
  // is checked with that ending as well.
  EXPECT_FALSE(vlmx::FileExists(vlmx::RemoveExtension(name) + u".TMP"));
}

}  // namespace

namespace {

TEST_F(Request, DynamicViewNeedsTheOptionNoConformanceAndStandardJobOptions) {
  // The defaults allow a dynamic view. The predicate is asked without a Read in between, so it
  // sees changes in the add-in's store directly.
  EXPECT_FALSE(vlmx::IsDynamicPDFNotPossible());
  Set(0x6c, com::Variant(int32_t{3}));
  EXPECT_TRUE(vlmx::IsDynamicPDFNotPossible());
  // Back to no conformance before the option is turned off, so that each refusal has exactly one
  // cause.
  Set(0x6c, com::Variant(int32_t{0}));
  Set(0x8f, com::Variant(false));
  EXPECT_TRUE(vlmx::IsDynamicPDFNotPossible());
}

}  // namespace
