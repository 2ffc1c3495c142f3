/*
 * Moves forward through the tables, building one at a time and indexing just the cells of the
 * latest, while the owner keeps them all.
 */
#include "module/capture/main_text_tables.h"

#include "module/structmodel/table_elements.h"
#include "platform/word/range.h"

namespace vlmx {

MainTextTables::MainTextTables(const word::Tables& tables, std::vector<std::unique_ptr<CTable>>& owner)
    : tables_(tables), owner_(owner), count_(tables.Count()) {}

CCell* MainTextTables::CellAt(int32_t position) {
  while (position >= end_ && next_ <= count_) BuildNextTable();
  // Text between tables ends here: with tables at 10 to 50 and 80 to 120, position 60 builds the
  // second table and returns null.
  if (position < start_ || position >= end_) return nullptr;
  return cells_.CellAt(position);
}

void MainTextTables::BuildNextTable() {
  const word::Table wordTable = tables_.Item(next_++);
  const word::Range range = wordTable.Range();
  start_ = range.Start();
  end_ = range.End();
  CTable& table = *owner_.emplace_back(std::make_unique<CTable>());
  table.BuildFromWordTable(wordTable);
  cells_.Clear();
  cells_.Add(table);
}

}  // namespace vlmx
