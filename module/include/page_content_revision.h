// A count of the module's calls that may have changed page contents, so that what is read of
// them can be kept until the next such call.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/pdf/operation.h"
#include "platform/pdf/table.h"

namespace vlmx {

namespace detail {
/// Grows by one with each call that may change page contents; any thread may call.
extern std::atomic<uint64_t> g_pageContentRevision;
}  // namespace detail

/// Whether a call of `slot` of `table` leaves every page's content and placement as it was:
/// atoms, numbers and texts, objects and the structure tree, styles of the dynamic view, reading
/// pages and their contents. Editing contents, making, dropping or saving pages and documents,
/// and the operations of tables not named here may change them.
bool KeepsPageContents(pdf::Table table, pdf::Slot slot);

/// The revision of the page contents: equal before and after a stretch of calls that kept them.
inline uint64_t PageContentRevision() {
  return detail::g_pageContentRevision.load(std::memory_order_relaxed);
}

/// Counts a call about to be made through the host tables.
inline void NoteHostCall(pdf::Table table, pdf::Slot slot) {
  if (!KeepsPageContents(table, slot)) detail::g_pageContentRevision.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace vlmx
