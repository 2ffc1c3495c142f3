/*
 * Keeps one list of undrawn objects for the whole process behind a mutex, which callers empty,
 * append to, or copy out sorted by page.
 */
#include "standins/engine/convert/conversion_notices.h"

#include <algorithm>
#include <mutex>

namespace standins::engine {
namespace {

struct Notices {
  std::mutex mutex;
  std::vector<UndrawnNotice> undrawn;
};

Notices& Shared() {
  static Notices notices;
  return notices;
}

}  // namespace

void ClearConversionNotices() {
  std::lock_guard lock(Shared().mutex);
  Shared().undrawn.clear();
}

std::vector<UndrawnNotice> UndrawnNotices() {
  std::lock_guard lock(Shared().mutex);
  std::vector<UndrawnNotice> sorted = Shared().undrawn;
  // The stable sort keeps objects on the same page in the order they were noted.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.page < b.page; });
  return sorted;
}

void NoteUndrawnObject(int32_t page, UndrawnKind kind) {
  std::lock_guard lock(Shared().mutex);
  Shared().undrawn.push_back({page, kind});
}

}  // namespace standins::engine
