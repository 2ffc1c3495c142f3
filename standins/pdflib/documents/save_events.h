// When the library writes a PDF out: the one stage of a conversion that reports no progress of
// its own, so that whoever runs the conversion can say that it is saving.
#pragma once

#include <functional>

namespace standins::pdflib {

/// Told true when a save starts and false when it has ended, whether it succeeded or not.
using SaveObserver = std::function<void(bool saving)>;

/// Sets the observer (empty for none).
void SetSaveObserver(SaveObserver observer);

/// Whether a save is running; safe in a signal handler.
bool IsSaving() noexcept;

/// Marks a save as running for as long as it lives, and tells the observer.
class SavingScope {
 public:
  SavingScope();
  ~SavingScope();
  SavingScope(const SavingScope&) = delete;
  SavingScope& operator=(const SavingScope&) = delete;
};

}  // namespace standins::pdflib
