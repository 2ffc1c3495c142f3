/*
 * Pairs a link annotation with a recorded cross-reference, by index when the counts agree and by
 * height on the page otherwise.
 */
#include "module/tagging/rework_steps/xref_entry_match.h"

#include <cmath>

namespace vlmx {

namespace {

bool LiesAtSpan(float y, LinkSpan span) {
  if (span.top <= y && y <= span.bottom) return true;
  // For a span from 100 to 112, a y of 97.5 fits, but 97 and 115 do not.
  return std::fabs(y - span.top) < kXRefEntrySlack || std::fabs(y - span.bottom) < kXRefEntrySlack;
}

}  // namespace

const XRefEntry* MatchXRefEntry(const std::vector<XRefEntry>& entries, int32_t annotationCount,
                                int32_t annotationIndex, LinkSpan span) {
  if (static_cast<int64_t>(entries.size()) == annotationCount) {
    if (annotationIndex < 0 || annotationIndex >= annotationCount) return nullptr;
    return &entries[static_cast<size_t>(annotationIndex)];
  }
  // List order decides between several fits, not nearness.
  for (const XRefEntry& entry : entries)
    if (LiesAtSpan(entry.y, span)) return &entry;
  return nullptr;
}

}  // namespace vlmx
