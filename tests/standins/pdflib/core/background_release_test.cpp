/*
 * Checks that ReleaseInBackground destroys an object on another thread, that
 * FinishBackgroundRelease waits until this is done, and that a second release first waits for the
 * one before. Witness reports its own destruction through references to the test's locals, so each
 * test has to finish the release before it returns.
 */
#include "standins/pdflib/documents/background_release.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace standins::pdflib {
namespace {

/// Records on which thread it was destroyed; optionally takes its time about it.
struct Witness {
  Witness(std::atomic<int>& released, std::thread::id& releasedOn, std::chrono::milliseconds delay)
      : released(released), releasedOn(releasedOn), delay(delay) {}
  ~Witness() {
    std::this_thread::sleep_for(delay);
    // The thread id is a plain variable, so a test may read it only after the release has been
    // waited for.
    releasedOn = std::this_thread::get_id();
    released.fetch_add(1);
  }
  std::atomic<int>& released;
  std::thread::id& releasedOn;
  std::chrono::milliseconds delay;
};

TEST(BackgroundRelease, DestroysOnAnotherThreadAndIsDoneWhenFinished) {
  std::atomic<int> released{0};
  std::thread::id releasedOn;
  // The temporary pointer is the only owner, so no reference left in the test can keep the object
  // alive or destroy it here.
  ReleaseInBackground(std::make_shared<Witness>(released, releasedOn, std::chrono::milliseconds(50)));
  FinishBackgroundRelease();
  EXPECT_EQ(released.load(), 1);
  EXPECT_NE(releasedOn, std::this_thread::get_id());
}

TEST(BackgroundRelease, ANewReleaseWaitsForTheOneBefore) {
  std::atomic<int> firstReleased{0};
  std::atomic<int> secondReleased{0};
  std::thread::id firstOn;
  std::thread::id secondOn;
  ReleaseInBackground(std::make_shared<Witness>(firstReleased, firstOn, std::chrono::milliseconds(50)));
  ReleaseInBackground(std::make_shared<Witness>(secondReleased, secondOn, std::chrono::milliseconds(0)));
  // Handing over the second waited for the first, so it is gone already.
  EXPECT_EQ(firstReleased.load(), 1);
  FinishBackgroundRelease();
  EXPECT_EQ(secondReleased.load(), 1);
}

}  // namespace
}  // namespace standins::pdflib
