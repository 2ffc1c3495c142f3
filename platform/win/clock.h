// Time as Windows gives it, from one clock that tests can drive so that no test waits.
#pragma once

#include <cstdint>

#include "platform/win/types.h"

namespace win {

/// Milliseconds since an arbitrary start, never going back.
uint64_t GetTickCount64();

/// The current time in UTC.
void GetSystemTime(SYSTEMTIME* time);

/// The current local time.
void GetLocalTime(SYSTEMTIME* time);

/// Minutes to add to local time to get UTC (the Windows "bias": -60 in Central Europe in winter).
LONG GetTimeZoneBias();

/// Waits; under a ManualClock the clock moves on by that much and the call returns at once.
void Sleep(DWORD milliseconds);

/// Replaces the real clock while it lives: time stands still except where Advance or Sleep moves it.
class ManualClock {
 public:
  /// Starts at a UTC time with a local offset in minutes east of UTC (60 for Central Europe).
  explicit ManualClock(const SYSTEMTIME& utcStart, int32_t localOffsetMinutes = 0);
  ~ManualClock();
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;

  /// Moves time on.
  void Advance(uint64_t milliseconds);
};

}  // namespace win
