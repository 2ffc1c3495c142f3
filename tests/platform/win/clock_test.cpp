#include "platform/win/clock.h"

#include <gtest/gtest.h>

namespace {

constexpr win::SYSTEMTIME kNewYear{2024, 12, 2, 31, 23, 59, 59, 500};

TEST(Clock, ManualClockStandsStillAndSleepMovesItAtOnce) {
  win::ManualClock clock(kNewYear, 60);
  const uint64_t start = win::GetTickCount64();
  win::SYSTEMTIME utc{};
  win::GetSystemTime(&utc);
  EXPECT_EQ(utc.wYear, 2024);
  EXPECT_EQ(utc.wMilliseconds, 500);
  win::Sleep(600500);
  EXPECT_EQ(win::GetTickCount64() - start, 600500u);
  win::GetSystemTime(&utc);
  EXPECT_EQ(utc.wYear, 2025);
  EXPECT_EQ(utc.wMonth, 1);
  EXPECT_EQ(utc.wDay, 1);
  EXPECT_EQ(utc.wHour, 0);
  EXPECT_EQ(utc.wMinute, 10);
  EXPECT_EQ(utc.wSecond, 0);
  EXPECT_EQ(utc.wDayOfWeek, 3) << "1 January 2025 is a Wednesday";
  win::SYSTEMTIME local{};
  win::GetLocalTime(&local);
  EXPECT_EQ(local.wHour, 1);
  EXPECT_EQ(win::GetTimeZoneBias(), -60);
  clock.Advance(250);
  EXPECT_EQ(win::GetTickCount64() - start, 600750u);
}

TEST(Clock, RealClockMovesForward) {
  const uint64_t before = win::GetTickCount64();
  win::Sleep(2);
  EXPECT_GE(win::GetTickCount64(), before + 2);
  win::SYSTEMTIME now{};
  win::GetSystemTime(&now);
  EXPECT_GE(now.wYear, 2024);
}

}  // namespace
