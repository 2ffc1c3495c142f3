/*
 * Checks what lets a ShapingJob live on its caller's stack: once Withdraw returns, no thread is
 * running the job and none will start it. Both tests use the one shared set of threads, so each
 * withdraws its jobs before it ends.
 */
#include "standins/layout/shaping/shaping_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <thread>

namespace {

using standins::layout::ShapingJob;
using standins::layout::ShapingThreads;

TEST(ShapingThreads, WithdrawWaitsForEveryThreadThatTookTheJob) {
  ShapingThreads& threads = ShapingThreads::Shared();
  ASSERT_GT(threads.Count(), 0u);
  std::atomic<int> started{0};
  std::atomic<int> finished{0};
  ShapingJob job;
  job.work = [&] {
    ++started;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ++finished;
  };
  job.wanted = threads.Count() + 3;  // more than there are threads: each takes it once
  threads.Post(job);
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  threads.Withdraw(job);
  // Equal counts mean that no thread was still inside the work when Withdraw returned.
  EXPECT_EQ(finished.load(), started.load());
  EXPECT_LE(started.load(), static_cast<int>(threads.Count() + 3));
  EXPECT_EQ(job.running, 0u);
}

TEST(ShapingThreads, AJobWithdrawnBeforeAnyThreadIsFreeIsNeverRun) {
  ShapingThreads& threads = ShapingThreads::Shared();
  std::latch release(1);
  std::atomic<int> busy{0};
  ShapingJob blocking;
  blocking.work = [&] {
    ++busy;
    release.wait();
  };
  // Each thread takes the job once, so when busy reaches the thread count, none is left to take
  // the later job.
  blocking.wanted = threads.Count();
  threads.Post(blocking);
  while (busy.load() < static_cast<int>(threads.Count())) std::this_thread::yield();

  std::atomic<int> ran{0};
  ShapingJob later;
  later.work = [&] { ++ran; };
  later.wanted = threads.Count();
  threads.Post(later);
  threads.Withdraw(later);
  // This must come before the blocking job is withdrawn, as Withdraw waits for threads that are
  // themselves waiting for the latch.
  release.count_down();
  threads.Withdraw(blocking);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(ran.load(), 0);
}

}  // namespace
