// Sharing as the workflow reaches it: the share log of a conversion, the instant-link share of
// the follow-up actions, and the bridge let go at shutdown.
#include <gtest/gtest.h>

#include <algorithm>

#include "module/include/conversion_context.h"
#include "module/include/exports.h"
#include "module/include/request_globals.h"
#include "module/sharing/server_bridge.h"
#include "module/sharing/share_log_global.h"
#include "module/workflow/addin_objects.h"
#include "module/workflow/conversion_options.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/follow_up_actions.h"
#include "platform/addin/settings.h"
#include "platform/win/paths.h"
#include "platform/win/temp_folder.h"
#include "platform/win/text.h"
#include "standins/addin/conversion_options.h"
#include "standins/addin/settings_store.h"
#include "standins/services/share_bridge/share_service.h"
#include "tests/module/sharing/share_fixture.h"
#include "tests/module/wiring/word_double.h"
#include "tests/module/workflow_entry/word_double.h"

namespace share_test {
namespace {

namespace o = addin::options;
namespace sv = standins::services;
using Names = std::vector<std::u16string>;

// Serves both as the event name in the caller's description and as the trigger given to
// CreateShareLog.
constexpr char16_t kTrigger[] = u"Share_Home_Tab_Click";
// Starts each share event in the recorded list. The helpers below cut it off, so that tests
// compare the bare step names.
constexpr char16_t kPrefix[] = u"Home_Pendrix:";
constexpr int32_t kUsageEventInfoPosition = 92;

// The caller's usage-event description, owned by the test as the add-in owns it.
class UsageEventDescription {
 public:
  // Detach gives up the ownership of each string, so info_ holds plain BSTRs that nothing else
  // frees. The destructor has to release all three.
  explicit UsageEventDescription(std::u16string_view eventName)
      : info_{com::Bstr(eventName).Detach(), com::Bstr(u"").Detach(), com::Bstr(u"").Detach()} {}
  ~UsageEventDescription() {
    com::SysFreeString(info_.eventName);
    com::SysFreeString(info_.text2);
    com::SysFreeString(info_.text3);
  }
  // A copy would hold the same three BSTRs and free them a second time.
  UsageEventDescription(const UsageEventDescription&) = delete;
  UsageEventDescription& operator=(const UsageEventDescription&) = delete;

  // Stores the description as a record variant under its option position. The assertion leaves
  // only this helper when it fails; SetUp carries on, with the test marked as failed.
  void PutInto(addin::IConversionOptions& options) {
    com::VARIANT value{};
    value.vt = com::VT_RECORD;
    // The variant gets the address of info_, not a copy of its strings, so this object still owns
    // them after the call.
    value.record.pvRecord = &info_;
    ASSERT_EQ(options.PutOption(kUsageEventInfoPosition, value), com::S_OK);
  }

 private:
  addin::UsageEventInfo info_;
};

// Runs whole conversions through the export, with the sharing world beneath them. SetUp prepares a
// silent conversion with a usage-event description, and each test decides whether the review flow
// is on.
class ShareConversion : public ShareWorld {
 protected:
  void SetUp() override {
    ShareWorld::SetUp();
    document->folder = win::GetTempPathW() + u"docs";
    word->document = document;
    vlmx::WriteOption(*options, o::OutputPath, win::GetTempPathW() + u"report.pdf");
    vlmx::WriteOption(*options, o::Silent, true);
    vlmx::WriteOption(*options, o::CallerFlag85, true);
    vlmx::WriteOption(*options, o::DocumentName, std::u16string(u"report.docx"));
    description.PutInto(*options);
  }

  Names ShareEvents() {
    Names events;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The 13 characters of the prefix are then cut off, which leaves names such as Start or
    // End.
    for (const std::u16string& event : Events())
      if (event.rfind(kPrefix, 0) == 0) events.push_back(event.substr(std::u16string_view(kPrefix).size()));
    return events;
  }

  com::Ptr<test_word::Application> word = com::Make<test_word::Application>();
  com::Ptr<test_word::Document> document = com::Make<test_word::Document>();
  com::Ptr<standins::addin::ConversionOptions> options = com::Make<standins::addin::ConversionOptions>();
  UsageEventDescription description{kTrigger};
};

TEST_F(ShareConversion, ReviewFlowLogsTheConversionResultBetweenStartAndEnd) {
  // This option is the one difference from the plain conversion below, which must leave no share
  // events.
  vlmx::WriteOption(*options, o::ReviewFlow, true);
  const int32_t result = VellumixConvertUsingSettings(word.Get(), options.Get());
  const Names events = ShareEvents();
  // Three entries are needed for start, result and end to be separate ones. Stopping here also
  // protects the index below: with an empty list, size() - 2 would wrap round to a huge number.
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events.front(), u"Start");
  // The number is the export's own return value, so a result of 5 would have to be logged as
  // ConversionResult_5, just before the end.
  EXPECT_EQ(events[events.size() - 2], u"ConversionResult_" + win::Utf8ToUtf16(std::to_string(result)));
  EXPECT_EQ(events.back(), u"End");
  EXPECT_FALSE(vlmx::g_spShareLog);
}

TEST_F(ShareConversion, PlainConversionKeepsNoShareLog) {
  // The usage-event description is still among the options, so its presence alone must not start a
  // share log.
  VellumixConvertUsingSettings(word.Get(), options.Get());
  EXPECT_TRUE(ShareEvents().empty());
  EXPECT_FALSE(vlmx::g_spShareLog);
}

// The follow-up actions of a converted PDF that the user asked to send by e-mail.
class ShareFollowUp : public ShareWorld {
 protected:
  void SetUp() override {
    ShareWorld::SetUp();
    context.wordApp = com::Ptr<com::IDispatch>(word);
    context.settings.silent = 1;
    // The global points at a member of the fixture, not at a heap object. TearDown therefore sets
    // it to null and does not call DeleteConversionContext.
    vlmx::g_pConversionContext = &context;
    // Has to come before the next line, which writes through the add-in settings global.
    ASSERT_TRUE(vlmx::InitializeVellumixDLL());
    vlmx::PutSetting(vlmx::g_spAddinSettings.Get(), addin::settings::ShareFlow, true);
    vlmx::g_spActiveDocument = com::Ptr<com::IDispatch>(word->document);
    vlmx::g_strFinalPdfPath = MakePdf("converted.pdf");
    // Made by hand, because these tests call the follow-up actions directly and not through the
    // conversion export.
    vlmx::CreateShareLog(kTrigger, u"Word");
  }
  void TearDown() override {
    // The module is shut down while the sharing world still stands; the base class takes that down
    // last.
    vlmx::ShutdownVellumixDLL();
    vlmx::g_spActiveDocument.Reset();
    vlmx::g_strFinalPdfPath.clear();
    vlmx::g_pConversionContext = nullptr;
    ShareWorld::TearDown();
  }

  Names ShareEvents() { return WithoutPrefix(Events(), kPrefix); }

  com::Ptr<wiring_word::Application> word = com::Make<wiring_word::Application>();
  vlmx::CConversionContext context;
};

TEST_F(ShareFollowUp, MailFlowSharesTheCopiedPdfUnderItsOwnName) {
  vlmx::RunFollowUpActions(context, nullptr);
  // The log is released and the shares are finished before anything is read, so the events and
  // files below are the final ones.
  vlmx::ReleaseShareLog();
  FinishShares();

  const Names events = ShareEvents();
  // Gives the position of an event, or end() when it is missing. Vector iterators compare by
  // position, so a less-than between two of them states the order of the events.
  const auto at = [&](std::u16string_view event) { return std::find(events.begin(), events.end(), event); };
  EXPECT_LT(at(u"ConversionCompleteSendViaEmail"), at(u"SendViaEmailStart"));
  EXPECT_LT(at(u"SendViaEmailStart"), at(u"ShareSuccessful"));
  // Needed besides the order checks: a missing ShareSuccessful would give end(), which lies after
  // every found event and would satisfy the comparison above.
  EXPECT_NE(at(u"ShareSuccessful"), events.end());

  const std::vector<sv::SharedFile> shared = sv::SharedFiles();
  ASSERT_EQ(shared.size(), 1u);
  // The shared file is a copy in the shared folder that keeps the file name of the final PDF,
  // while the mail below refers to the PDF at its original path.
  EXPECT_EQ(shared[0].copy.parent_path(), SharedFolder());
  EXPECT_EQ(shared[0].copy.filename(), "converted.pdf");
  ASSERT_EQ(ClassicMails().size(), 1u);
  EXPECT_EQ(ClassicMails()[0].pdfPath, vlmx::g_strFinalPdfPath);
  EXPECT_EQ(ClassicMails()[0].subject, u"Shared file: converted.pdf");
  // The share service keeps its link as UTF-8 and the mail body is UTF-16, so the link is
  // converted before the search.
  EXPECT_NE(ClassicMails()[0].body.find(win::Utf8ToUtf16(shared[0].link)), std::u16string::npos);
  EXPECT_EQ(word->document->activations, 2);
}

using ShareShutdown = ShareWorld;

TEST_F(ShareShutdown, ShutdownLetsTheBridgeGo) {
  ASSERT_NE(vlmx::GetServerBridge(), nullptr);
  // Removed before the shutdown on purpose. With the service gone no new bridge can be made, so
  // the null at the end shows that the old one was dropped.
  sv::UninstallShareService();
  // The bridge already made outlives its service until shutdown lets it go.
  EXPECT_NE(vlmx::GetServerBridge(), nullptr);
  VellumixAppShutdown();
  EXPECT_EQ(vlmx::GetServerBridge(), nullptr);
}

}  // namespace
}  // namespace share_test
