#include "standins/layout/shaping/shaping_threads.h"

#include <algorithm>
#include <system_error>

#include "standins/layout/shaping/idle_thread_memory.h"

namespace standins::layout {
namespace {

/// More threads than this wait on memory rather than shape faster.
constexpr size_t kMaxShapingThreads = 8;

size_t ThreadsWanted() {
  return std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), kMaxShapingThreads);
}

}  // namespace

ShapingThreads& ShapingThreads::Shared() {
  static ShapingThreads threads;
  return threads;
}

ShapingThreads::ShapingThreads() {
  const size_t wanted = ThreadsWanted();
  // Room first: a vector that grew with threads running could not let them go on a failure.
  threads_.reserve(wanted);
  for (size_t t = 0; t < wanted; ++t) {
    try {
      threads_.emplace_back([this] { Serve(); });
    } catch (const std::system_error&) {
      break;  // No more threads to be had: those started, and each batch's caller, do the work.
    }
  }
}

ShapingThreads::~ShapingThreads() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  posted_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void ShapingThreads::Post(ShapingJob& job) {
  if (job.wanted == 0) return;
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(&job);
  }
  posted_.notify_all();
}

void ShapingThreads::Withdraw(ShapingJob& job) {
  std::unique_lock lock(mutex_);
  jobs_.erase(std::remove(jobs_.begin(), jobs_.end(), &job), jobs_.end());
  job.wanted = 0;
  finished_.wait(lock, [&] { return job.running == 0; });
}

ShapingJob* ShapingThreads::TakeLocked() {
  ShapingJob* job = jobs_.front();
  ++job->running;
  if (--job->wanted == 0) jobs_.pop_front();
  return job;
}

void ShapingThreads::Serve() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (jobs_.empty()) {
      // What the last batches freed on this thread goes back before the wait, which may be long.
      lock.unlock();
      ReturnThreadCache();
      lock.lock();
    }
    posted_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    ShapingJob* job = TakeLocked();
    lock.unlock();
    job->work();
    lock.lock();
    --job->running;
    finished_.notify_all();
  }
}

}  // namespace standins::layout
