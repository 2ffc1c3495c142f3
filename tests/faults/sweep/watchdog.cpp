/*
 * Each Watchdog owns a thread that sleeps until the destructor sets done_ or the limit passes, and
 * in the second case aborts the process. Beside that, g_running points at the current run's name
 * for the terminate handler; it holds a single name, so runs are meant to follow one another.
 */
#include "tests/faults/sweep/watchdog.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace faults {
namespace {

std::atomic<const std::string*> g_running{nullptr};

[[noreturn]] void NameRunAndAbort() {
  const std::string* what = g_running.load();
  std::fprintf(stderr, "terminated during: %s\n", what != nullptr ? what->c_str() : "(no run)");
  if (const std::exception_ptr thrown = std::current_exception()) {
    try {
      std::rethrow_exception(thrown);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "by: %s\n", error.what());
    } catch (...) {
    }
  }
  std::abort();
}

/// Installs the terminate handler once per process.
void NameRunsOnTerminate() {
  static const bool installed = (std::set_terminate(&NameRunAndAbort), true);
  (void)installed;
}

}  // namespace

Watchdog::Watchdog(std::chrono::seconds limit, std::string what)
    : what_(std::move(what)), thread_([this, limit, what = what_] {
        std::unique_lock lock(mutex_);
        // The predicate covers spurious wake-ups and a run that ends before the wait begins.
        if (finished_.wait_for(lock, limit, [this] { return done_; })) return;
        std::fprintf(stderr, "hang: %s did not finish within %lld s\n", what.c_str(),
                     static_cast<long long>(limit.count()));
        std::abort();
      }) {
  NameRunsOnTerminate();
  g_running = &what_;
}

Watchdog::~Watchdog() {
  // Cleared before what_ is destroyed, so the handler cannot read a dead string.
  g_running = nullptr;
  {
    std::lock_guard lock(mutex_);
    done_ = true;
  }
  finished_.notify_one();
  // The thread uses the mutex and the condition variable, so it must end before they do.
  thread_.join();
}

}  // namespace faults
