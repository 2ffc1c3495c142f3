// Ends the process when a run takes far longer than any conversion should: a hang then fails the
// test with the run's name instead of stalling the suite until its timeout.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace faults {

/// Aborts the process with `what` on stderr unless it is destroyed within `limit`; names `what`
/// too when the process terminates meanwhile (an exception left a destructor or a noexcept).
class Watchdog {
 public:
  Watchdog(std::chrono::seconds limit, std::string what);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable finished_;
  bool done_ = false;
  std::string what_;
  std::thread thread_;
};

}  // namespace faults
