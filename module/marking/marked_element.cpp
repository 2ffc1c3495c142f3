/*
 * Holds the two bookmark tables and numbers them as one sequence, so adding to PrimaryElementTable
 * shifts the numbers of all records in SecondaryElementTable.
 */
#include "module/marking/marked_element.h"

#include "module/workflow/outline_entries.h"

namespace vlmx {

MarkedElementList PrimaryElementTable;
MarkedElementList SecondaryElementTable;

MarkedElement* FindMarkedElement(int64_t number) {
  const auto primary = static_cast<int64_t>(PrimaryElementTable.size());
  const auto secondary = static_cast<int64_t>(SecondaryElementTable.size());
  if (number < 0) return nullptr;
  if (number < primary) return PrimaryElementTable[static_cast<size_t>(number)].get();
  // With 3 primary and 2 secondary records, number 4 is secondary index 1 and number 5 gives null.
  if (number < primary + secondary) return SecondaryElementTable[static_cast<size_t>(number - primary)].get();
  return nullptr;
}

void EmptyBookmarkTables() {
  PrimaryElementTable.clear();
  SecondaryElementTable.clear();
  OutlineEntryList.clear();
}

}  // namespace vlmx
