// When the library writes a PDF out: the one stage of a conversion that reports no progress of
// its own, so that whoever runs the conversion can say that it is saving, or make room for it.
#pragma once

#include <cstdint>
#include <functional>

namespace standins::pdflib {

/// Told true when a save starts and false when it has ended, whether it succeeded or not.
using SaveObserver = std::function<void(bool saving)>;

/// Tells an observer of every save for as long as it lives. Observers are told in the order
/// they came; an observer must not throw, nor start or end an observation.
class SaveObservation {
 public:
  explicit SaveObservation(SaveObserver observer);
  ~SaveObservation();
  SaveObservation(const SaveObservation&) = delete;
  SaveObservation& operator=(const SaveObservation&) = delete;

 private:
  uint64_t id_;
};

/// Whether a save is running; safe in a signal handler.
bool IsSaving() noexcept;

/// Marks a save as running for as long as it lives, and tells the observers.
class SavingScope {
 public:
  SavingScope();
  ~SavingScope();
  SavingScope(const SavingScope&) = delete;
  SavingScope& operator=(const SavingScope&) = delete;
};

}  // namespace standins::pdflib
