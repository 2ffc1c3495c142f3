/*
 * Hands out a story's list labels from an entry kept per story, and rebuilds them when either of
 * the two counters stored with them differs from the present one.
 */
#include "standins/word/lists/list_label_cache.h"

#include "standins/document/model/document.h"
#include "standins/document/model/story.h"

namespace standins::word {

const document::ListLabels& ListLabelCache::Of(const document::Document& document,
                                               const document::Story& story) {
  Entry& entry = entries_[&story];
  const bool current = entry.labels && entry.layoutEdits == document.LayoutCount() &&
                       entry.structureVersion == story.StructureVersion();
  if (!current) {
    entry.labels = std::make_unique<document::ListLabels>(document, story);
    // Both counters must be stored with the new labels, or the next call would count them again.
    entry.layoutEdits = document.LayoutCount();
    entry.structureVersion = story.StructureVersion();
  }
  return *entry.labels;
}

}  // namespace standins::word
