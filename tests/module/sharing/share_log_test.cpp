#include <gtest/gtest.h>

#include "module/sharing/share_log.h"
#include "module/sharing/share_log_global.h"
#include "platform/com/error.h"
#include "share_fixture.h"
#include "standins/addin/install.h"

namespace share_test {
namespace {

using ShareLog = ShareWorld;
using Names = std::vector<std::u16string>;

TEST_F(ShareLog, EachTriggerPrefixesItsEventsAndAnUnknownOneSendsNothing) {
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      {u"Share_Via_Outlook_Home_Tab_Click", u"Home_Outlook:"},
      {u"Share_Home_Tab_Click", u"Home_Pendrix:"},
      {u"Share_Via_Outlook_Pendrix_Tab_Click", u"Pend_Outlook:"},
      {u"Share_Pendrix_Tab_Click", u"Pend_Pendrix:"},
      {u"Share_Fast_File_Tab_Click", u"File_Pendrix:"},
      {u"Share_Via_Outlook_File_Tab_Click", u"FileShare_Outlook:"},
      {u"Share_File_Tab_Click", u"FileShare_Pendrix:"},
      {u"share_home_tab_click", u""},
      {u"", u""},
  };
  size_t seen = 0;
  for (const auto& [trigger, prefix] : cases) {
    vlmx::CreateShareLog(trigger, u"Word");
    vlmx::LogShareStart(u"SendViaEmailStart");
    vlmx::ReleaseShareLog();
    const Names all = Events();
    const Names events(all.begin() + static_cast<ptrdiff_t>(seen), all.end());
    seen += events.size();
    const std::u16string p(prefix);
    const Names expected =
        prefix.empty() ? Names{} : Names{p + u"Start", p + u"SendViaEmailStart", p + u"End"};
    EXPECT_EQ(events, expected);
  }
}

TEST_F(ShareLog, ValuesAndResultsFollowTheEventName) {
  const auto log = vlmx::CreateShareLog(u"Share_File_Tab_Click", u"Word");
  log->LogEventWithValue(u"UPLOAD_CALL_CB_", -5);
  vlmx::LogShareResult(u"WordSaveDialogSkipped", com::E_ABORT);
  vlmx::LogShareResult(u"WordSaveDialogSkipped", com::E_FAIL);
  vlmx::LogShareResult(u"WordSaveDialogNewFile", 0);
  vlmx::LogShareResult(u"", com::E_FAIL);
  vlmx::LogShareStart(u"");
  EXPECT_EQ(WithoutPrefix(Events(), u"FileShare_Pendrix:"),
            (Names{u"Start", u"UPLOAD_CALL_CB_-5", u"WordSaveDialogSkippedAbort",
                   u"WordSaveDialogSkipped-2147467259", u"WordSaveDialogNewFile0", u"PENDSHARESTART",
                   u"PENDSHARESTART"}));
}

TEST_F(ShareLog, WithoutALogNothingIsSent) {
  vlmx::LogShareStart(u"SendViaEmailStart");
  vlmx::LogShareResult(u"WordSaveDialogSkipped", 0);
  EXPECT_TRUE(Events().empty());
}

TEST_F(ShareLog, EndIsSentWhenTheLastHolderLetsGo) {
  std::shared_ptr<vlmx::VellumixShareLog> runningShare =
      vlmx::CreateShareLog(u"Share_Home_Tab_Click", u"Word");
  vlmx::ReleaseShareLog();
  EXPECT_EQ(Events(), Names{u"Home_Pendrix:Start"});
  runningShare.reset();
  EXPECT_EQ(Events(), (Names{u"Home_Pendrix:Start", u"Home_Pendrix:End"}));
}

TEST_F(ShareLog, ALogThatCannotReachTheAddinIsNotStored) {
  standins::addin::Uninstall();
  EXPECT_THROW(vlmx::CreateShareLog(u"Share_Home_Tab_Click", u"Word"), com::Error);
  EXPECT_FALSE(vlmx::g_spShareLog);
  // Without an entry point the add-in is never asked.
  EXPECT_NO_THROW(vlmx::CreateShareLog(u"Unknown", u"Word"));
}

}  // namespace
}  // namespace share_test
