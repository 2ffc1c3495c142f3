// Memory that the layout lets go of in bulk, freed on one of the shaping threads while the
// caller goes on: freeing a large document's worth of cached paragraphs takes milliseconds of
// the thread that draws it.
#pragma once

#include <optional>
#include <utility>

#include "standins/layout/shaping/shaping_threads.h"

namespace standins::layout {

/// Frees what it is handed on a shaping thread. What it was handed is freed before it is handed
/// more and before it goes itself, on the caller's thread when no shaping thread took it.
/// `Held`'s destructor must touch nothing that another thread uses meanwhile.
template <typename Held>
class BackgroundRelease {
 public:
  BackgroundRelease() {
    job_.work = [this]() noexcept { held_.reset(); };
  }
  ~BackgroundRelease() { Wait(); }
  BackgroundRelease(const BackgroundRelease&) = delete;
  BackgroundRelease& operator=(const BackgroundRelease&) = delete;

  /// Hands `held` over to be freed; without shaping threads it is freed at once.
  void Release(Held held) {
    Wait();
    ShapingThreads& threads = ShapingThreads::Shared();
    if (threads.Count() == 0) return;
    held_.emplace(std::move(held));
    job_.wanted = 1;
    posted_ = true;
    threads.Post(job_);
  }

  /// Waits until what was handed over is freed.
  void Wait() {
    if (posted_) ShapingThreads::Shared().Withdraw(job_);
    posted_ = false;
    held_.reset();
  }

 private:
  std::optional<Held> held_;
  ShapingJob job_;
  bool posted_ = false;  ///< Whether `job_` may be with the threads.
};

}  // namespace standins::layout
