#include "platform/win/clock.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <optional>
#include <thread>

namespace win {

namespace {

using Milliseconds = std::chrono::milliseconds;
using UtcTime = std::chrono::sys_time<Milliseconds>;

struct ManualState {
  uint64_t ticks = 0;
  UtcTime utc;
  int32_t localOffsetMinutes = 0;
};

struct ClockState {
  std::mutex lock;
  std::optional<ManualState> manual;
};

ClockState& State() {
  static ClockState state;
  return state;
}

UtcTime RealUtcNow() { return std::chrono::time_point_cast<Milliseconds>(std::chrono::system_clock::now()); }

int32_t RealLocalOffsetMinutes(UtcTime at) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  localtime_r(&seconds, &local);
  return static_cast<int32_t>(local.tm_gmtoff / 60);
}

/// The current UTC time and local offset, from the manual clock when one is set.
std::pair<UtcTime, int32_t> Now() {
  ClockState& state = State();
  {
    std::lock_guard guard(state.lock);
    if (state.manual) return {state.manual->utc, state.manual->localOffsetMinutes};
  }
  const UtcTime utc = RealUtcNow();
  return {utc, RealLocalOffsetMinutes(utc)};
}

SYSTEMTIME ToSystemTime(UtcTime time) {
  const auto day = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss clock{time - day};
  SYSTEMTIME result{};
  result.wYear = static_cast<WORD>(static_cast<int>(date.year()));
  result.wMonth = static_cast<WORD>(static_cast<unsigned>(date.month()));
  result.wDay = static_cast<WORD>(static_cast<unsigned>(date.day()));
  result.wDayOfWeek = static_cast<WORD>(std::chrono::weekday{day}.c_encoding());
  result.wHour = static_cast<WORD>(clock.hours().count());
  result.wMinute = static_cast<WORD>(clock.minutes().count());
  result.wSecond = static_cast<WORD>(clock.seconds().count());
  result.wMilliseconds = static_cast<WORD>(clock.subseconds().count());
  return result;
}

UtcTime FromSystemTime(const SYSTEMTIME& time) {
  const std::chrono::year_month_day date{std::chrono::year{time.wYear}, std::chrono::month{time.wMonth},
                                         std::chrono::day{time.wDay}};
  return std::chrono::sys_days{date} + std::chrono::hours{time.wHour} + std::chrono::minutes{time.wMinute} +
         std::chrono::seconds{time.wSecond} + Milliseconds{time.wMilliseconds};
}

}  // namespace

uint64_t GetTickCount64() {
  ClockState& state = State();
  {
    std::lock_guard guard(state.lock);
    if (state.manual) return state.manual->ticks;
  }
  const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint64_t>(std::chrono::duration_cast<Milliseconds>(sinceBoot).count());
}

void GetSystemTime(SYSTEMTIME* time) { *time = ToSystemTime(Now().first); }

void GetLocalTime(SYSTEMTIME* time) {
  const auto [utc, offset] = Now();
  *time = ToSystemTime(utc + std::chrono::minutes{offset});
}

LONG GetTimeZoneBias() { return -Now().second; }

void Sleep(DWORD milliseconds) {
  ClockState& state = State();
  {
    std::lock_guard guard(state.lock);
    if (state.manual) {
      state.manual->ticks += milliseconds;
      state.manual->utc += Milliseconds{milliseconds};
      return;
    }
  }
  std::this_thread::sleep_for(Milliseconds{milliseconds});
}

ManualClock::ManualClock(const SYSTEMTIME& utcStart, int32_t localOffsetMinutes) {
  ClockState& state = State();
  std::lock_guard guard(state.lock);
  state.manual = ManualState{1, FromSystemTime(utcStart), localOffsetMinutes};
}

ManualClock::~ManualClock() {
  ClockState& state = State();
  std::lock_guard guard(state.lock);
  state.manual.reset();
}

void ManualClock::Advance(uint64_t milliseconds) {
  ClockState& state = State();
  std::lock_guard guard(state.lock);
  state.manual->ticks += milliseconds;
  state.manual->utc += Milliseconds{milliseconds};
}

}  // namespace win
