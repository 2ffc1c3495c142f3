// A clock of the calling thread's processor time, for tests that hold the code to a time budget:
// unlike the wall clock, it does not count the other work that the machine is doing meanwhile.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

namespace vlmx_test {

struct ThreadClock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<ThreadClock>;
  static constexpr bool is_steady = true;

  static time_point now() {
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return time_point(duration(int64_t{spent.tv_sec} * 1'000'000'000 + spent.tv_nsec));
  }
};

}  // namespace vlmx_test
