/*
 * Hands out indices in rising order to a small pool, with all counters and flags guarded by one
 * mutex. The caller alternates WaitFor(i) and Finished(i) from 0 up; without Finished the window
 * stays shut and the threads sleep.
 */
#include "module/styling/ordered_workers.h"

#include <system_error>

namespace vlmx {

OrderedWorkers::OrderedWorkers(size_t count, size_t threads, size_t window, std::function<void(size_t)> work)
    : work_(std::move(work)), count_(count), window_(window), done_(count, false) {
  try {
    for (size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { Serve(); });
  } catch (const std::system_error&) {
    // Fewer threads do the same work; with none, the caller's thread does it.
  }
}

OrderedWorkers::~OrderedWorkers() { Stop(); }

void OrderedWorkers::Stop() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& thread : threads_) thread.join();
  threads_.clear();
}

void OrderedWorkers::Serve() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stopping_ && next_ < count_) {
    // With a window of 3 and nothing finished, indices 0 to 2 start; index 3 waits for
    // Finished(0).
    if (next_ >= finished_ + window_) {
      changed_.wait(lock);
      continue;
    }
    const size_t index = next_++;
    lock.unlock();
    work_(index);
    lock.lock();
    // Set under the lock, since neighbouring bits of a std::vector<bool> share storage.
    done_[index] = true;
    changed_.notify_all();
  }
}

void OrderedWorkers::WaitFor(size_t index) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (threads_.empty() && next_ == index) {
    ++next_;
    lock.unlock();
    work_(index);
    lock.lock();
    done_[index] = true;
    return;
  }
  changed_.wait(lock, [&] { return done_[index]; });
}

void OrderedWorkers::Finished(size_t index) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    finished_ = index + 1;
  }
  changed_.notify_all();
}

}  // namespace vlmx
