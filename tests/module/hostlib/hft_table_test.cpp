#include <gtest/gtest.h>

#include "module/include/hft_table.h"
#include "module/include/host_error.h"
#include "module/include/host_frame.h"
#include "platform/com/error_observer.h"
#include "platform/pdf/call_hook.h"
#include "platform/pdf/core_hft.h"
#include "platform/pdf/doc_model.h"
#include "platform/win/scoped_user_profile.h"
#include "tests/module/hostlib/fake_libraries.h"

namespace {

using namespace vlmx;

class HftTableTest : public ::testing::Test {
 protected:
  HftTableTest() { SetCoreHft(libraries.tables.Get(pdf::Table::Core)); }
  ~HftTableTest() override { ClearHostHfts(); }

  win::ScopedUserProfile profile;
  fake::Libraries libraries;
};

TEST_F(HftTableTest, FetchStopsAtTheFirstMissingTable) {
  libraries.missingTables = {"CoreUtil"};
  EXPECT_FALSE(FetchHostHfts());
  EXPECT_NE(HostTables()[pdf::Table::KDXLPriv].table, nullptr);
  for (const pdf::Table later :
       {pdf::Table::CoreUtil, pdf::Table::DocAlternatesPrivate, pdf::Table::KDXLibrary,
        pdf::Table::DocDynamicViewPrivate, pdf::Table::FTDocCreationPrivate}) {
    EXPECT_EQ(HostTables()[later].table, nullptr) << pdf::TableName(later);
  }
}

TEST_F(HftTableTest, EngineRecordGetsEighteenEntries) {
  ASSERT_TRUE(FetchHostHfts());
  pdf::EngineHftSet record;
  const auto engine = reinterpret_cast<win::HMODULE>(&record);
  ASSERT_TRUE(FillEngineHftSet(engine, &record));
  for (std::size_t i = 0; i < record.entries.size(); ++i) {
    EXPECT_EQ(record.entries[i].table == nullptr, i == 16) << i;
  }
  EXPECT_EQ(record.entries[2].table, libraries.tables.Get(pdf::Table::Core));
  EXPECT_EQ(record.entries[2].version, pdf::CoreHFT::kVersion);
  EXPECT_EQ(record.entries[0].version, 0x000A0000u);
}

TEST_F(HftTableTest, EngineRecordIsLeftAloneWhenRefused) {
  pdf::EngineHftSet record;
  for (pdf::EngineHftEntry& entry : record.entries) entry.version = 0x5A5A;
  const pdf::EngineHftSet before = record;
  EXPECT_FALSE(FillEngineHftSet(reinterpret_cast<win::HMODULE>(&record), &record));
  ASSERT_TRUE(FetchHostHfts());
  EXPECT_FALSE(FillEngineHftSet(nullptr, &record));
  for (std::size_t i = 0; i < record.entries.size(); ++i) {
    EXPECT_EQ(record.entries[i].table, before.entries[i].table);
    EXPECT_EQ(record.entries[i].version, before.entries[i].version);
  }
}

TEST_F(HftTableTest, UnboundSlotRaisesThroughTheModulesFrameAndIsReportedAsAGap) {
  ASSERT_TRUE(FetchHostHfts());
  com::ErrorRecorder recorder;
  EXPECT_THROW(
      {
        HostFrame frame;
        CallHost(pdf::DocModel::PageCount, pdf::Document(1));
      },
      _miExceptionInfo);
  EXPECT_EQ(pdf::ErrorFrameDepth(), 0u);
  const std::vector<com::ErrorReport> gaps = recorder.Gaps();
  ASSERT_EQ(gaps.size(), 1u);
  EXPECT_EQ(gaps[0].gap, com::ErrorGap::UnboundSlot);
  EXPECT_EQ(gaps[0].message, "unbound slot DocModel 83");
}

TEST_F(HftTableTest, SwallowedHostErrorIsReportedWithTheLibrarysText) {
  ASSERT_TRUE(FetchHostHfts());
  com::ErrorRecorder recorder;
  EXPECT_FALSE(TryHostStep("PageCountStep", [] { CallHost(pdf::DocModel::PageCount, pdf::Document(1)); }));
  const std::vector<com::ErrorReport> reports = recorder.Reports();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[1].kind, com::ErrorKind::Host);
  EXPECT_EQ(reports[1].place, "PageCountStep");
  EXPECT_EQ(reports[1].message, "host error 100: unbound slot DocModel 83");
}

TEST_F(HftTableTest, StepsSwallowHostErrorsAndPopTheirFrames) {
  pdf::CallCounter calls;
  pdf::ScopedCallHook hook(calls);
  calls.FailNthCallOf(pdf::CoreHFT::AtomFromString, 1);
  bool ranToTheEnd = true;
  EXPECT_FALSE(TryHostStep("test", [&] {
    CallHost(pdf::CoreHFT::AtomFromString, "x");
    ranToTheEnd = true;
  }));
  EXPECT_EQ(pdf::ErrorFrameDepth(), 0u);
  EXPECT_EQ(calls.Count(pdf::CoreHFT::PushExceptionFrame), 1);
  EXPECT_EQ(calls.Count(pdf::CoreHFT::PopExceptionFrame), 1);
  EXPECT_TRUE(TryHostStep("test", [] { CallHost(pdf::CoreHFT::AtomFromString, "y"); }));
}

TEST_F(HftTableTest, FailingFramePushIsAHostError) {
  pdf::CallCounter calls;
  pdf::ScopedCallHook hook(calls);
  calls.FailNthCallOf(pdf::CoreHFT::PushExceptionFrame, 1);
  EXPECT_THROW(HostFrame(), _miExceptionInfo);
  EXPECT_EQ(pdf::ErrorFrameDepth(), 0u);
}

}  // namespace
