/*
 * Runs the instant-link share against doubles of its services and checks what it leaves behind:
 * events, shared copies, mails and message boxes. A share asks for a link, mails it once it has
 * come, uploads the PDF and ends with a parcel; callbacks bring the answers, and the parcel's
 * answer leads to ShareSuccessful. Tests choose the service's behaviour before calling Share and
 * call FinishShares before looking at anything that arrives later. Events add up within a test, so
 * an expected list also holds those of earlier shares.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "module/logging/registry.h"
#include "module/sharing/instant_link_share.h"
#include "module/sharing/share_callbacks.h"
#include "module/sharing/share_context.h"
#include "module/sharing/share_request.h"
#include "platform/win/files.h"
#include "platform/win/paths.h"
#include "platform/win/registry.h"
#include "platform/win/text.h"
#include "share_fixture.h"
#include "standins/services/mail/mail_service.h"
#include "standins/services/share_bridge/share_service.h"

namespace share_test {
namespace {

namespace sv = standins::services;
using Names = std::vector<std::u16string>;

// ShareEvents strips this prefix, so expected names are written without it; checks on the raw
// events have to include it.
constexpr char16_t kPrefix[] = u"Home_Pendrix:";
constexpr char16_t kLockDownKey[] = u"SOFTWARE\\Policies\\Orvel\\Orvel Pendrix\\QX\\FeatureLockDown";
constexpr char16_t kTestAutomationKey[] = u"Software\\Orvel\\Orvel Pendrix\\QX\\CloudConnect\\TestAutomation";
constexpr char16_t kShareFailed[] = u"The file could not be shared. Please try again later.";

class InstantLinkShare : public ShareWorld {
 protected:
  // The name passed here is fixed and does not follow the PDF given to Share, so tests that share
  // "report.pdf" still send "Q1 report.pdf" in the request.
  std::shared_ptr<vlmx::CShareRequest> NewRequest() {
    return std::make_shared<vlmx::CShareRequest>(0, nullptr, com::Bstr(u"Word"), com::Bstr(u"Q1 report.pdf"),
                                                 vlmx::kConversionShareKind, u"Share_Home_Tab_Click",
                                                 nullptr);
  }
  bool Share(const std::u16string& pdf, int32_t mode = vlmx::kShareModeLinkByMail) {
    // This copy is gone when Share returns, while callbacks may still be on their way. A share
    // that held on to the pointer instead of the text would read freed memory.
    const std::u16string path = pdf;
    return vlmx::StartInstantLinkShare(NewRequest(), path.c_str(), mode);
  }
  Names ShareEvents() { return WithoutPrefix(Events(), kPrefix); }
  bool Has(std::u16string_view event) {
    const Names events = ShareEvents();
    return std::find(events.begin(), events.end(), event) != events.end();
  }
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// A folder that does not exist yields an empty list instead of an exception. The order of the
// entries is unspecified, so compare their number or sort them.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  if (std::filesystem::exists(folder))
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
  return files;
}

// All events of a successful share. A number at the end is the status of that step, 0 for success;
// a failed link, for example, gives INSTANT_LINK_CB_5. The order here is the plain sequence, but
// tests must not rely on it, since callbacks run on other threads.
const Names kWholeShare = {u"WF_started1",       u"WF_started2",           u"INSTANT_LINK_0",
                           u"INSTANT_LINK_CB_0", u"InstantLink_generated", u"UPLOAD_STARTS_0",
                           u"UPLOAD_CALL_CB_0",  u"PARCEL_CALL_0",         u"PARCEL_CALL_CB_0",
                           u"ShareSuccessful"};

// When the service answers: after `delay`, or with `early` even before the call that asked has
// returned. In that last case the callback finds the starting code still at work.
struct Timing {
  const char* name;
  std::chrono::milliseconds delay;
  bool early;
};

class InstantLinkTiming : public InstantLinkShare, public ::testing::WithParamInterface<Timing> {};

TEST_P(InstantLinkTiming, LinksMailsAndUploadsTheCopiedPdf) {
  UseShareService({.delay = GetParam().delay, .answerBeforeReturning = GetParam().early});
  const std::u16string pdf = MakePdf("Q1 report.pdf");
  ASSERT_TRUE(Share(pdf));
  FinishShares();

  Names events = ShareEvents();
  // The link's and the upload's events come from other threads and may fall in between; the
  // success is told only once the parcel has answered.
  const auto parcelEnd = std::find(events.begin(), events.end(), u"PARCEL_CALL_CB_0");
  // Without this check the next comparison would be against end(). A missing ShareSuccessful would
  // give end() too and pass as "later"; the comparison of the full lists below catches that.
  ASSERT_NE(parcelEnd, events.end());
  EXPECT_GT(std::find(events.begin(), events.end(), u"ShareSuccessful"), parcelEnd);
  // Sorting both lists removes the order but keeps duplicates, so an event told twice still fails
  // the test.
  std::sort(events.begin(), events.end());
  Names expected = kWholeShare;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(events, expected);
  EXPECT_TRUE(EventCameFromAnotherThread(u"Home_Pendrix:INSTANT_LINK_CB_0"));

  const std::vector<sv::SharedFile> shared = sv::SharedFiles();
  ASSERT_EQ(shared.size(), 1u);
  // What gets shared is a copy in the shared folder with the same bytes, while the mail further
  // down refers to the original path.
  EXPECT_EQ(shared[0].copy.parent_path(), SharedFolder());
  EXPECT_EQ(ReadFile(shared[0].copy), ReadFile(*win::ToNativePath(pdf)));
  EXPECT_EQ(shared[0].link, sv::FileLinkOf(shared[0].copy));
  EXPECT_EQ(shared[0].link.rfind("file:///", 0), 0u);
  // The space in the file name must be escaped in the link, or a mail program could end the link
  // at "Q1".
  EXPECT_NE(shared[0].link.find("Q1%20report.pdf"), std::string::npos);

  ASSERT_EQ(ClassicMails().size(), 1u);
  const ClassicMail mail = ClassicMails()[0];
  EXPECT_EQ(mail.pdfPath, pdf);
  EXPECT_EQ(mail.subject, u"Shared file: Q1 report.pdf");
  // The service keeps the link in UTF-8 and the mail body is UTF-16, hence the conversion before
  // the search.
  EXPECT_NE(mail.body.find(win::Utf8ToUtf16(shared[0].link)), std::u16string::npos);
  EXPECT_EQ(sv::OutboxMessages().size(), 1u);
  EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Bridge, InstantLinkTiming,
                         ::testing::Values(Timing{"AtOnce", std::chrono::milliseconds(0), false},
                                           Timing{"Late", std::chrono::milliseconds(60), false},
                                           Timing{"Early", std::chrono::milliseconds(0), true}),
                         [](const auto& info) { return std::string(info.param.name); });

// `lastEvent` is the event of the step that fails, and `mailed` tells whether the mail had already
// gone out by then.
struct FailingService {
  const char* name;
  sv::ShareServiceOptions options;
  std::u16string lastEvent;
  bool mailed;
};

class InstantLinkFailure : public InstantLinkShare, public ::testing::WithParamInterface<FailingService> {};

// Whichever step fails, the user sees exactly one error box and success is never told. The mail
// depends on the link alone: link status 5 stops the share before it, while upload status 13 or
// parcel status 7 comes too late to hold it back.
TEST_P(InstantLinkFailure, EndsTheShareWithTheErrorBox) {
  UseShareService(GetParam().options);
  ASSERT_TRUE(Share(MakePdf("report.pdf")));
  FinishShares();
  EXPECT_TRUE(Has(GetParam().lastEvent));
  EXPECT_FALSE(Has(u"ShareSuccessful"));
  EXPECT_EQ(Messages(), Names{kShareFailed});
  EXPECT_EQ(ClassicMails().size(), GetParam().mailed ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Service, InstantLinkFailure,
    ::testing::Values(FailingService{"LinkFails", {.linkStatus = 5}, u"INSTANT_LINK_CB_5", false},
                      FailingService{"UploadFails", {.uploadStatus = 13}, u"UPLOAD_CALL_CB_13", true},
                      FailingService{"ParcelFails", {.parcelStatus = 7}, u"PARCEL_CALL_CB_7", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InstantLinkShare, ARejectedShareCallShowsTheErrorBoxYetCountsAsStarted) {
  // The call itself is refused with 4, so the event is INSTANT_LINK_4 and no INSTANT_LINK_CB event
  // follows. Share still returns true, because the user has already been told by the error box.
  UseShareService({.shareCallResult = 4});
  EXPECT_TRUE(Share(MakePdf("report.pdf")));
  EXPECT_EQ(ShareEvents(), (Names{u"WF_started1", u"WF_started2", u"INSTANT_LINK_4"}));
  EXPECT_EQ(Messages(), Names{kShareFailed});
  // A wait of zero succeeds only if nothing is pending, so the refused share must have given up
  // its context.
  EXPECT_TRUE(vlmx::WaitForSharesToEnd(std::chrono::seconds(0)));
}

TEST_F(InstantLinkShare, ACompletionIsTakenOnceAndOnlyWithAContextOfOurs) {
  // The address points to nothing usable. The callback has to recognise its contexts by comparing
  // the pointer, since reading through this one would crash.
  vlmx::OnParcelComplete(0, u"", u"result", u"", reinterpret_cast<void*>(uintptr_t{0x1000}));
  vlmx::OnParcelComplete(0, u"", u"result", u"", nullptr);
  EXPECT_TRUE(Events().empty());
  void* context = vlmx::NewShareContext(NewRequest());
  // The first completion uses up the context. The two calls after it pass the same pointer, now
  // stale, and must add no events, even though one of them reports a different step.
  vlmx::OnParcelComplete(0, u"", u"result", u"", context);
  vlmx::OnParcelComplete(0, u"", u"result", u"", context);
  vlmx::OnUploadComplete(0, u"", u"", context, u"");
  EXPECT_EQ(ShareEvents(), (Names{u"PARCEL_CALL_CB_0", u"ShareSuccessful"}));
  EXPECT_TRUE(vlmx::WaitForSharesToEnd(std::chrono::seconds(0)));
}

TEST_F(InstantLinkShare, UploadStatuses12And14GoOnToTheParcel) {
  // These two statuses are not failures, unlike the 13 between them, which ends the share in the
  // UploadFails case. A range check in their place would be wrong.
  for (const int32_t status : {12, 14}) {
    UseShareService({.uploadStatus = status});
    ASSERT_TRUE(Share(MakePdf("report.pdf")));
    FinishShares();
    EXPECT_TRUE(Has(u"ShareSuccessful")) << status;
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(InstantLinkShare, ThePolicyDecidesEachShareAfresh) {
  vlmx::CRegistry registry;
  // The value is read at every start: 0 stops the share before its first event, and setting 1 lets
  // the next one through in the same process. Caching the answer would break the second half.
  registry.SetDWORDValue(win::HKEY_LOCAL_MACHINE, kLockDownKey, u"bCloudConnectInstantLink", 0);
  EXPECT_FALSE(Share(MakePdf("report.pdf")));
  EXPECT_TRUE(Events().empty());
  registry.SetDWORDValue(win::HKEY_LOCAL_MACHINE, kLockDownKey, u"bCloudConnectInstantLink", 1);
  EXPECT_TRUE(Share(MakePdf("report.pdf")));
}

TEST_F(InstantLinkShare, WhatStopsTheShareBeforeItStarts) {
  // Three stops at different depths: a missing path ends before any event, a blocked service after
  // the two WF_started events, and a service that is not installed adds ServerBridgeInitFailed.
  EXPECT_FALSE(vlmx::StartInstantLinkShare(NewRequest(), nullptr, vlmx::kShareModeLinkByMail));
  EXPECT_TRUE(Events().empty());

  UseShareService({.blocked = true});
  EXPECT_FALSE(Share(MakePdf("report.pdf")));
  EXPECT_EQ(ShareEvents(), (Names{u"WF_started1", u"WF_started2"}));
  FinishShares();

  sv::UninstallShareService();
  EXPECT_FALSE(Share(MakePdf("report.pdf")));
  // The first pair of events is left from the blocked share above; the last three belong to this
  // one.
  EXPECT_EQ(ShareEvents(), (Names{u"WF_started1", u"WF_started2", u"WF_started1", u"WF_started2",
                                  u"ServerBridgeInitFailed"}));
  EXPECT_TRUE(sv::SharedFiles().empty());
}

TEST_F(InstantLinkShare, TheOtherModeWritesItsAnswerOnlyForTestAutomation) {
  const std::u16string savedFolder = win::GetCurrentDirectoryW();
  // A Test.txt written without a folder would land in the current directory, so that is moved to
  // the test's own folder, where the check below can see it.
  ASSERT_TRUE(win::SetCurrentDirectoryW(win::FromNativePath(Folder().string())));
  EXPECT_TRUE(Share(MakePdf("report.pdf"), 1));
  EXPECT_FALSE(std::filesystem::exists(Folder() / "Test.txt"));

  vlmx::CRegistry registry;
  registry.SetStringValue(win::HKEY_CURRENT_USER, kTestAutomationKey, u"TestAutomationOn", u"1");
  registry.SetStringValue(win::HKEY_CURRENT_USER, kTestAutomationKey, u"TestAutomationPath",
                          win::FromNativePath((Folder() / "automation").string()));
  std::filesystem::create_directories(Folder() / "automation");
  EXPECT_TRUE(Share(MakePdf("report.pdf"), 1));
  // The current directory belongs to the whole process, so it is put back before the results are
  // checked.
  win::SetCurrentDirectoryW(savedFolder);

  // No FinishShares comes before this, so in this mode the file must be complete when Share
  // returns. The last shared file is the second share's, and its link is followed by a Windows
  // line end.
  EXPECT_EQ(ReadFile(Folder() / "automation" / "Test.txt"), sv::SharedFiles().back().link + "\r\n");
  EXPECT_TRUE(ClassicMails().empty());
  // Both calls shared a file named report.pdf, so two files here mean that the second copy did not
  // overwrite the first.
  EXPECT_EQ(FilesIn(SharedFolder()).size(), 2u);
}

}  // namespace
}  // namespace share_test
