/*
 * Checks that a releaser destroys what it is handed on a thread other than the caller's, and that
 * a value handed over does not outlive the next hand-over, a wait or the releaser itself. A probe
 * type reports the thread its destructor runs on, and weak pointers tell whether a value is gone
 * without keeping it alive.
 */
#include "standins/layout/shaping/background_release.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>

namespace {

using standins::layout::BackgroundRelease;
using standins::layout::ShapingThreads;

// Records the thread it is destroyed on.
struct FreedOn {
  explicit FreedOn(std::atomic<std::thread::id>& where) : where(&where) {}
  // Empties the source, so only the final holder reports a thread. Without this the temporary in
  // the test would store the caller's id as it dies.
  FreedOn(FreedOn&& other) noexcept : where(std::exchange(other.where, nullptr)) {}
  ~FreedOn() {
    if (where != nullptr) where->store(std::this_thread::get_id());
  }
  std::atomic<std::thread::id>* where;
};

TEST(BackgroundRelease, FreesOnAShapingThreadWhileTheCallerGoesOn) {
  ASSERT_GT(ShapingThreads::Shared().Count(), 0u);
  // Declared before the releaser and so destroyed after it: a late destructor still has somewhere
  // to write.
  std::atomic<std::thread::id> freedOn;
  BackgroundRelease<FreedOn> release;
  release.Release(FreedOn(freedOn));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (freedOn.load() == std::thread::id{} && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_NE(freedOn.load(), std::thread::id{});
  EXPECT_NE(freedOn.load(), std::this_thread::get_id());
}

// What was handed over is gone before more is taken, after `Wait`, and when the releaser goes.
TEST(BackgroundRelease, HoldsNothingPastTheNextReleaseTheWaitOrItsEnd) {
  std::weak_ptr<int> first;
  std::weak_ptr<int> second;
  {
    BackgroundRelease<std::shared_ptr<int>> release;
    auto held = std::make_shared<int>(1);
    first = held;
    release.Release(std::move(held));
    held = std::make_shared<int>(2);
    second = held;
    release.Release(std::move(held));
    EXPECT_TRUE(first.expired());
    release.Wait();
    EXPECT_TRUE(second.expired());
    held = std::make_shared<int>(3);
    first = held;
    release.Release(std::move(held));
  }
  EXPECT_TRUE(first.expired());
}

}  // namespace
