/*
 * Keeps a process-wide count of running saves and a list of observers. A scope changes the count
 * before it calls the observers, so one that is told true also finds IsSaving true.
 */
#include "standins/pdflib/documents/save_events.h"

#include <atomic>
#include <map>
#include <mutex>

namespace standins::pdflib {
namespace {

std::atomic<int> g_runningSaves{0};
// An atomic that fell back on a lock could deadlock when IsSaving runs in a signal handler.
static_assert(std::atomic<int>::is_always_lock_free);

std::mutex& ObserverLock() {
  static std::mutex lock;
  return lock;
}

/// The observers by the order they came in.
std::map<uint64_t, SaveObserver>& Observers() {
  static std::map<uint64_t, SaveObserver> observers;
  return observers;
}

uint64_t g_nextObserver = 0;

void Tell(bool saving) {
  // Held during the calls, so an observation's destructor waits until a notification under way has
  // ended.
  const std::lock_guard guard(ObserverLock());
  for (const auto& [id, observer] : Observers()) observer(saving);
}

}  // namespace

SaveObservation::SaveObservation(SaveObserver observer) {
  const std::lock_guard guard(ObserverLock());
  id_ = g_nextObserver++;
  Observers().emplace(id_, std::move(observer));
}

SaveObservation::~SaveObservation() {
  const std::lock_guard guard(ObserverLock());
  Observers().erase(id_);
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
