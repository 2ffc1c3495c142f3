/*
 * Hands each report to the installed observers on the reporting thread, in the order they were
 * installed. Installing, removing and reporting share one recursive mutex, so a scope ending on
 * another thread waits until a running report is done.
 */
#include "platform/com/error_observer.h"

#include <algorithm>

namespace com {
namespace {

// Held while observers are told, so that none is removed half-way; recursive, because an
// observer may itself cause a report on the same thread.
std::recursive_mutex g_observersMutex;
std::vector<IErrorObserver*> g_observers;

}  // namespace

void ReportError(const ErrorReport& report) {
  std::lock_guard lock(g_observersMutex);
  // The recursive mutex does not stop an observer from changing the list on this same thread,
  // which would invalidate the iterators of this loop.
  for (IErrorObserver* observer : g_observers) observer->OnError(report);
}

void ReportGap(ErrorGap gap, std::string_view place, std::string_view what) {
  const bool member = gap == ErrorGap::UnknownMember;
  ReportError(ErrorReport{member ? ErrorKind::Com : ErrorKind::Host, gap, std::string(place),
                          std::string(member ? "unknown member " : "unbound slot ") + std::string(what), 0});
}

ScopedErrorObserver::ScopedErrorObserver(IErrorObserver& observer) : observer_(observer) {
  std::lock_guard lock(g_observersMutex);
  g_observers.push_back(&observer_);
}

ScopedErrorObserver::~ScopedErrorObserver() {
  std::lock_guard lock(g_observersMutex);
  std::erase(g_observers, &observer_);
}

std::vector<ErrorReport> ErrorRecorder::Reports() const {
  std::lock_guard lock(mutex_);
  return reports_;
}

std::vector<ErrorReport> ErrorRecorder::Gaps() const {
  // Reports() takes the lock and returns a copy, so the filtering runs unlocked; holding mutex_
  // around this call would deadlock, as it is not recursive.
  std::vector<ErrorReport> gaps = Reports();
  std::erase_if(gaps, [](const ErrorReport& r) { return r.gap == ErrorGap::None; });
  return gaps;
}

void ErrorRecorder::OnError(const ErrorReport& report) {
  std::lock_guard lock(mutex_);
  reports_.push_back(report);
}

}  // namespace com
