// Memory that the save no longer needs, freed on a thread of its own while the file is written:
// letting go of many small values one by one is slow work that the saving thread need not wait
// for.
#pragma once

#include <system_error>
#include <thread>
#include <utility>

namespace standins::pdflib {

/// Destroys a value on a thread of its own; the destructor waits for that thread, so the value
/// is gone once the owner is. Without a thread to spare, the value is destroyed in place.
template <typename T>
class FreedInBackground {
 public:
  explicit FreedInBackground(T value) {
    try {
      thread_ = std::jthread([doomed = std::move(value)]() mutable { const T gone = std::move(doomed); });
    } catch (const std::system_error&) {
      // The job that holds the value never started; destroying it freed the value here.
    }
  }
  ~FreedInBackground() = default;
  FreedInBackground(const FreedInBackground&) = delete;
  FreedInBackground& operator=(const FreedInBackground&) = delete;

 private:
  std::jthread thread_;
};

}  // namespace standins::pdflib
