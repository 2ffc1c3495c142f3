// The threads that shape paragraphs ahead of the flow, one set for the process: a long document
// is laid out several times, and each layout shapes in batches, so threads started per batch
// were started thousands of times.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace standins::layout {

/// Work that up to `wanted` of the threads run at once, each calling it once.
struct ShapingJob {
  std::function<void()> work;  ///< must not throw
  size_t wanted = 0;
  size_t running = 0;
};

class ShapingThreads {
 public:
  /// The process's threads, started on first use: as many as the machine has cores, up to
  /// `kMaxShapingThreads`, or fewer when no more can be had.
  static ShapingThreads& Shared();
  ~ShapingThreads();
  ShapingThreads(const ShapingThreads&) = delete;
  ShapingThreads& operator=(const ShapingThreads&) = delete;

  /// How many threads there are to help.
  size_t Count() const { return threads_.size(); }
  /// Offers `job` to the threads; it must stay put until `Withdraw`.
  void Post(ShapingJob& job);
  /// Takes back what threads have not started of `job`, and waits for those that have.
  void Withdraw(ShapingJob& job);

 private:
  ShapingThreads();
  void Serve();
  ShapingJob* TakeLocked();

  std::mutex mutex_;
  std::condition_variable posted_;
  std::condition_variable finished_;
  std::deque<ShapingJob*> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace standins::layout
