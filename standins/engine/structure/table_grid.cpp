#include "standins/engine/structure/table_grid.h"

#include <algorithm>

namespace standins::engine {
namespace {

using Rows = std::vector<std::vector<GridCell>>;

int32_t WidestRow(const Rows& rows) {
  int32_t columns = 0;
  for (const std::vector<GridCell>& row : rows)
    for (const GridCell& cell : row) columns = std::max(columns, cell.column + cell.span);
  return columns;
}

/// Whether every cell of the row continues a vertical merge: the row then has no cell of its own
/// and no element.
bool IsWhollyCovered(const std::vector<GridCell>& row) {
  return !row.empty() &&
         std::all_of(row.begin(), row.end(), [](const GridCell& c) { return c.coveredFromAbove; });
}

/// How far down a cell starting at `column` of `row` reaches: the rows whose cell at that column
/// continues its merge, and how many of them have an element (RowSpan counts those alone).
struct Reach {
  int32_t rows = 1;
  int32_t elements = 1;
};

Reach ReachFrom(const Rows& rows, size_t row, int32_t column) {
  Reach reach;
  for (size_t below = row + 1; below < rows.size(); ++below) {
    const auto& cells = rows[below];
    const auto found =
        std::find_if(cells.begin(), cells.end(), [&](const GridCell& c) { return c.column == column; });
    if (found == cells.end() || !found->coveredFromAbove) break;
    ++reach.rows;
    if (!IsWhollyCovered(cells)) ++reach.elements;
  }
  return reach;
}

/// A slot with the grid column it starts at.
struct PlacedSlot {
  int32_t column = 0;
  GridSlot slot;
  int32_t rowsReached = 1;
  int32_t End() const { return column + slot.columnSpan; }
};

/// The row's own cells: a vertical merge's continuation has none, a horizontal one widens the
/// cell before it.
std::vector<PlacedSlot> CellsOfRow(const Rows& rows, size_t r, const std::vector<int32_t>& coveredUntil) {
  std::vector<PlacedSlot> placed;
  const int32_t row = static_cast<int32_t>(r);
  for (size_t c = 0; c < rows[r].size(); ++c) {
    const GridCell& cell = rows[r][c];
    if (cell.coveredFromAbove || coveredUntil[static_cast<size_t>(cell.column)] > row) continue;
    if (cell.mergedIntoPrevious && !placed.empty() && placed.back().End() == cell.column) {
      placed.back().slot.columnSpan += cell.span;
      continue;
    }
    const Reach reach = ReachFrom(rows, r, cell.column);
    placed.push_back({cell.column, {static_cast<int32_t>(c), cell.span, reach.elements}, reach.rows});
  }
  return placed;
}

}  // namespace

std::vector<std::vector<GridSlot>> TableGridSlots(const Rows& rows) {
  std::vector<int32_t> coveredUntil(static_cast<size_t>(WidestRow(rows)), 0);
  std::vector<std::vector<GridSlot>> result;
  for (size_t r = 0; r < rows.size(); ++r) {
    const int32_t row = static_cast<int32_t>(r);
    std::vector<GridSlot>& slots = result.emplace_back();
    if (IsWhollyCovered(rows[r])) continue;
    const std::vector<PlacedSlot> placed = CellsOfRow(rows, r, coveredUntil);
    for (const PlacedSlot& p : placed) {
      slots.push_back(p.slot);
      for (int32_t c = p.column; c < p.End(); ++c) coveredUntil[static_cast<size_t>(c)] = row + p.rowsReached;
    }
  }
  return result;
}

}  // namespace standins::engine
