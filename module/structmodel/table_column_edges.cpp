#include <algorithm>

#include "module/structmodel/table_elements.h"
#include "module/structmodel/table_geometry.h"
#include "platform/word/tables.h"

namespace vlmx {

namespace {

/// The scan state of one row while the edges of all rows are merged.
struct RowScan {
  bool active = false;
  int32_t consumed = 0;
  int32_t edge = 0;
};

int32_t CellWidthFixed(const word::Cell& cell) { return FixFromFloat(static_cast<float>(cell.Width())); }

int32_t CellsFrom(word::Cell cell, int32_t rowNumber) {
  int32_t count = 0;
  for (; cell && cell.RowIndex() == rowNumber; cell = cell.Next()) ++count;
  return count;
}

int32_t CellsOfTable(word::Cell cell) {
  int32_t count = 0;
  for (; cell; cell = cell.Next()) ++count;
  return count;
}

/// The width of the first cell of the nearest row above that has one; 0 when none has.
int32_t EdgeFromRowsAbove(const word::Table& table, int32_t row) {
  for (int32_t k = row - 1; k >= 1; --k)
    if (const auto above = TryCell(table, k, 1)) return CellWidthFixed(*above);
  return 0;
}

/// Starts the scan of row i; a row covered by merges at every column stays inactive.
RowScan ScanRow(const word::Table& table, int32_t row, int32_t maxColumns, int32_t& cells) {
  RowScan scan;
  int32_t column = 1;
  std::optional<word::Cell> cell = TryCell(table, row, column);
  for (; !cell && column < maxColumns; cell = TryCell(table, row, ++column)) {
    ++cells;
    if (column == 1) scan.edge = EdgeFromRowsAbove(table, row);
  }
  if (!cell) return scan;
  if (column == 1) scan.edge = CellWidthFixed(*cell);
  scan.active = true;
  cells += CellsFrom(*cell, row);
  return scan;
}

/// The active row with the smallest edge, the lowest on ties; -1 when none is active.
int32_t NextRowByEdge(const std::vector<RowScan>& rows) {
  int32_t best = -1;
  for (int32_t k = 0; k < static_cast<int32_t>(rows.size()); ++k)
    if (rows[k].active && (best < 0 || rows[k].edge < rows[best].edge)) best = k;
  return best;
}

}  // namespace

void CTable::ComputeColumnEdges(const word::Table& table) {
  if (table.Uniform()) {
    m_uniform = 1;
    return;
  }
  m_uniform = 0;
  const int32_t rowCount = table.Rows().Count();
  const int32_t maxColumns = MaximumColumnCount(table);
  std::vector<RowScan> rows(static_cast<size_t>(std::max(rowCount, 0)));
  m_cellsPerRow.assign(rows.size(), 0);
  for (int32_t i = 1; i <= rowCount; ++i) rows[i - 1] = ScanRow(table, i, maxColumns, m_cellsPerRow[i - 1]);
  const int32_t total = CellsOfTable(table.Cell(1, 1));
  for (int32_t n = 0; n < total; ++n) {
    const int32_t k = NextRowByEdge(rows);
    if (k < 0) return;
    RowScan& scan = rows[k];
    m_columnEdges.push_back({k + 1, scan.consumed + 1, scan.edge});
    if (++scan.consumed >= m_cellsPerRow[k]) {
      scan.active = false;
      continue;
    }
    // The count of a row takes in the positions that merges cover at its start, so the next
    // position may be one Word refuses: the edges end there, as far as they were merged.
    const std::optional<word::Cell> next = TryCell(table, k + 1, scan.consumed + 1);
    if (!next) return;
    scan.edge += CellWidthFixed(*next);
  }
}

}  // namespace vlmx
