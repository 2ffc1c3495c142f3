/*
 * Keeps one process-wide observer behind a mutex and hands reported events to it.
 */
#include "standins/addin/usage_event_observer.h"

#include <mutex>

namespace standins::addin {

namespace {

struct ObserverSlot {
  std::mutex lock;
  UsageEventObserver observer;
};

ObserverSlot& Slot() {
  static ObserverSlot slot;
  return slot;
}

}  // namespace

void SetUsageEventObserver(UsageEventObserver observer) {
  const std::lock_guard guard(Slot().lock);
  Slot().observer = std::move(observer);
}

void ReportUsageEvent(std::u16string_view name, std::u16string_view application,
                      std::u16string_view category) {
  // The lock is held during the callback, so an observer must not report events or replace itself:
  // std::mutex is not recursive.
  const std::lock_guard guard(Slot().lock);
  if (Slot().observer) Slot().observer(name, application, category);
}

}  // namespace standins::addin
