#include "module/capture/main_text_tables.h"

#include "module/structmodel/table_elements.h"
#include "platform/word/range.h"

namespace vlmx {

namespace {

/// The cells of a table in the order its builder made them: row by row, as Cell.Next walks.
std::vector<CCell*> CellsInBuildOrder(const CTable& table) {
  std::vector<CCell*> cells;
  for (const auto& row : table.m_rows)
    for (const auto& cell : row->m_cells) cells.push_back(cell.get());
  return cells;
}

}  // namespace

MainTextTables::MainTextTables(const word::Tables& tables, std::vector<std::unique_ptr<CTable>>& owner)
    : tables_(tables), owner_(owner), count_(tables.Count()) {}

CCell* MainTextTables::CellAt(int32_t position) {
  while (position >= end_ && next_ <= count_) BuildNextTable();
  if (position < start_ || position >= end_) return nullptr;
  CCell* innermost = nullptr;
  int32_t width = 0;
  for (const CellSpan& span : cells_) {
    if (position < span.start || position >= span.end) continue;
    if (innermost == nullptr || span.end - span.start < width) {
      innermost = span.cell;
      width = span.end - span.start;
    }
  }
  return innermost;
}

void MainTextTables::BuildNextTable() {
  const word::Table wordTable = tables_.Item(next_++);
  const word::Range range = wordTable.Range();
  start_ = range.Start();
  end_ = range.End();
  cells_.clear();
  CTable& table = *owner_.emplace_back(std::make_unique<CTable>());
  table.BuildFromWordTable(wordTable);
  CollectCells(table, wordTable);
}

void MainTextTables::CollectCells(CTable& table, const word::Table& wordTable) {
  const std::vector<CCell*> built = CellsInBuildOrder(table);
  size_t k = 0;
  for (word::Cell cell = wordTable.Cell(1, 1); static_cast<bool>(cell) && k < built.size();
       cell = cell.Next(), ++k) {
    CCell& target = *built[k];
    const word::Range range = cell.Range();
    cells_.push_back({range.Start(), range.End(), &target});
    const word::Tables nested = cell.Tables();
    for (int32_t i = 1, n = nested.Count(); i <= n && static_cast<size_t>(i) <= target.m_tables.size(); ++i)
      CollectCells(*target.m_tables[static_cast<size_t>(i - 1)], nested.Item(i));
  }
}

}  // namespace vlmx
