// Values freed on a thread of their own: gone, and freed elsewhere, once their owner is.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "standins/pdflib/documents/freed_in_background.h"

namespace standins::pdflib {
namespace {

/// Notes the thread that destroys it.
struct Witness {
  explicit Witness(std::thread::id* destroyedOn) : destroyedOn_(destroyedOn) {}
  ~Witness() { *destroyedOn_ = std::this_thread::get_id(); }
  std::thread::id* destroyedOn_;
};

TEST(FreedInBackgroundTest, TheValueIsFreedOnAnotherThreadBeforeItsOwnerIsGone) {
  std::thread::id destroyedOn;
  {
    std::vector<std::unique_ptr<Witness>> values;
    values.push_back(std::make_unique<Witness>(&destroyedOn));
    const FreedInBackground freed(std::move(values));
  }
  EXPECT_NE(destroyedOn, std::thread::id());
  EXPECT_NE(destroyedOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace standins::pdflib
