/*
 * Lists a story's top tables by segment and repeats the work only when the structure version has
 * changed.
 */
#include "standins/word/tables/table_order.h"

#include "standins/document/model/block.h"
#include "standins/document/model/story.h"
#include "standins/word/tables/tables.h"

namespace standins::word {

const std::vector<std::vector<document::Table*>>& TableOrder::TopTablesOf(const document::Story& story) {
  // A new entry holds UINT64_MAX as its version, so the first look-up fills it.
  Cached& cached = stories_[&story];
  if (cached.structure == story.StructureVersion()) return cached.segments;
  cached.segments.clear();
  for (const auto& segment : story.Segments()) cached.segments.push_back(TablesIn(*segment));
  cached.structure = story.StructureVersion();
  return cached.segments;
}

}  // namespace standins::word
