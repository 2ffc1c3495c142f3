#include "standins/pdflib/documents/save_events.h"

#include <atomic>
#include <mutex>

namespace standins::pdflib {
namespace {

std::atomic<int> g_runningSaves{0};
static_assert(std::atomic<int>::is_always_lock_free);

std::mutex& ObserverLock() {
  static std::mutex lock;
  return lock;
}

SaveObserver& Observer() {
  static SaveObserver observer;
  return observer;
}

void Tell(bool saving) {
  const std::lock_guard guard(ObserverLock());
  if (Observer()) Observer()(saving);
}

}  // namespace

void SetSaveObserver(SaveObserver observer) {
  const std::lock_guard guard(ObserverLock());
  Observer() = std::move(observer);
}

bool IsSaving() noexcept { return g_runningSaves.load() > 0; }

SavingScope::SavingScope() {
  ++g_runningSaves;
  Tell(true);
}

SavingScope::~SavingScope() {
  --g_runningSaves;
  Tell(false);
}

}  // namespace standins::pdflib
