// A few threads that run the numbered parts of one job while the caller takes the results in order.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vlmx {

/// Runs `work(index)` once for every index below `count` on its own threads, never more than
/// `window` indices past the last one the caller has finished with, so that the results held at
/// once stay few. `work` must not throw. When no thread can be started, the caller's thread runs
/// each index as it waits for it. The destructor stops the threads and waits for them.
class OrderedWorkers {
 public:
  OrderedWorkers(size_t count, size_t threads, size_t window, std::function<void(size_t)> work);
  ~OrderedWorkers();
  OrderedWorkers(const OrderedWorkers&) = delete;
  OrderedWorkers& operator=(const OrderedWorkers&) = delete;

  /// Returns once `work(index)` has run; indices are awaited in order.
  void WaitFor(size_t index);
  /// Lets the threads run past `index`, whose result the caller no longer needs.
  void Finished(size_t index);

 private:
  void Serve();
  void Stop();

  std::function<void(size_t)> work_;
  size_t count_;
  size_t window_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<bool> done_;
  size_t next_ = 0;
  size_t finished_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace vlmx
