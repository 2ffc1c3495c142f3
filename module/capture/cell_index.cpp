#include "module/capture/cell_index.h"

#include "module/structmodel/table_elements.h"

namespace vlmx {

void CellIndex::Add(const CTable& table) {
  for (const auto& row : table.m_rows)
    for (const auto& cell : row->m_cells) {
      cells_.push_back(cell.get());
      for (const auto& nested : cell->m_tables) Add(*nested);
    }
}

CCell* CellIndex::CellAt(int32_t position) const {
  CCell* innermost = nullptr;
  for (CCell* cell : cells_) {
    if (position < cell->m_rangeStart || position >= cell->m_rangeEnd) continue;
    if (innermost == nullptr ||
        cell->m_rangeEnd - cell->m_rangeStart < innermost->m_rangeEnd - innermost->m_rangeStart)
      innermost = cell;
  }
  return innermost;
}

}  // namespace vlmx
