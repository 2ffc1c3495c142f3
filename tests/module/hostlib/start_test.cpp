#include <gtest/gtest.h>

#include "module/hostlib/broker/broker_client.h"
#include "module/hostlib/host_library_start.h"
#include "module/hostlib/sibling_libraries.h"
#include "platform/win/module_table.h"
#include "platform/win/scoped_user_profile.h"
#include "tests/module/hostlib/fake_libraries.h"

namespace {

using namespace vlmx;
using Calls = std::vector<std::string>;

/// The siblings and the host library loaded, as the loader leaves them before KDXLInit.
class StartTest : public ::testing::Test {
 protected:
  StartTest() {
    LoadSiblingLibraries(u"Z:\\opt\\conv");
    record.size = sizeof record;
    record.hostLibrary = win::LoadLibraryW(pdf::kHostLibraryFile);
  }
  ~StartTest() override {
    while (KDXLInitUseCount() > 0) KDXLTerm();
    win::FreeLibrary(record.hostLibrary);
    FreeSiblingLibraries();
  }

  win::ScopedUserProfile profile;
  fake::Libraries libraries;
  pdf::KDXLData record{};
};

TEST_F(StartTest, NestedStartOnlyCounts) {
  ASSERT_EQ(KDXLInit(&record), 0);
  libraries.calls.clear();
  EXPECT_EQ(KDXLInit(&record), 0);
  EXPECT_EQ(KDXLInitUseCount(), 2);
  KDXLTerm();
  EXPECT_TRUE(libraries.calls.empty());
  EXPECT_EQ(KDXLInitUseCount(), 1);
  EXPECT_TRUE(ZNR_NT_NMT::IsClientReady());
}

TEST_F(StartTest, RecordSizeLimits) {
  struct Case {
    uint64_t size;
    int32_t result;
  };
  for (const Case& c : {Case{4, -1}, Case{0x40001, -1}, Case{8, 0}, Case{0x40000, 0}}) {
    record.size = c.size;
    EXPECT_EQ(KDXLInit(&record), c.result) << c.size;
    EXPECT_EQ(KDXLInitUseCount(), c.result == 0 ? 1 : 0);
    if (c.result == 0) KDXLTerm();
  }
  EXPECT_EQ(KDXLInit(nullptr), -1);
  EXPECT_EQ(KDXLInitUseCount(), 0);
}

TEST_F(StartTest, StopWithoutStartDoesNothing) {
  KDXLTerm();
  EXPECT_TRUE(libraries.calls.empty());
  EXPECT_EQ(KDXLInit(&record), 0);
  EXPECT_EQ(KDXLInitUseCount(), 1);
}

TEST_F(StartTest, EachFailingStepUndoesExactlyWhatCameBefore) {
  struct Case {
    const char* failing;
    Calls undone;
  };
  const std::vector<Case> cases = {
      {"ZNRInitialize4", {}},
      {"MOXInitialize", {"ZNRTerminate"}},
      {"JPXKitInit", {"QLVTerminate", "MOXTerminate", "ZNRTerminate"}},
      {"GWInit", {"VRN_Terminate", "JPXKitShutDown", "QLVTerminate", "MOXTerminate", "ZNRTerminate"}},
  };
  for (const Case& c : cases) {
    libraries.calls.clear();
    libraries.failingEntries = {c.failing};
    EXPECT_EQ(KDXLInit(&record), -1) << c.failing;
    const auto failed = std::find(libraries.calls.begin(), libraries.calls.end(), c.failing);
    ASSERT_NE(failed, libraries.calls.end()) << c.failing;
    EXPECT_EQ(Calls(failed + 1, libraries.calls.end()), c.undone) << c.failing;
    EXPECT_EQ(KDXLInitUseCount(), 0);
    EXPECT_FALSE(ZNR_NT_NMT::IsClientReady());
  }
  libraries.failingEntries.clear();
  EXPECT_EQ(KDXLInit(&record), 0);
}

TEST_F(StartTest, JoiningARunningBrokerStartsNoSibling) {
  libraries.brokerRunning = true;
  ASSERT_EQ(KDXLInit(&record), 0);
  EXPECT_EQ(libraries.calls, (Calls{"ZNRUtilsInitialize", "KDXLInitFriends"}));
  libraries.calls.clear();
  KDXLTerm();
  EXPECT_EQ(libraries.calls, (Calls{"KDXLTermFriends", "ZNRUtilsTerminate"}));
  EXPECT_FALSE(ZNR_NT_NMT::IsClientReady());
}

TEST_F(StartTest, MissingBrokerProcedureFailsTheStart) {
  libraries.missingProcedures = {"ZNRErrorGetMessageProc"};
  EXPECT_EQ(KDXLInit(&record), -1);
  EXPECT_EQ(libraries.calls, (Calls{"ZNRInitialize4"}));
  EXPECT_EQ(ZNR_NT_NMT::StoredLookup(), nullptr);
}

}  // namespace
