/*
 * Answers questions about a table's structure: how deeply it nests, where its text begins and
 * ends, whether its rows are alike and how far a cell spans. The answers are worked out afresh on
 * each call from the rows, the cells and the links to their owners, so they follow edits. Cells in
 * different rows are matched by grid column, so gridColumn must be up to date.
 */
#include "standins/document/model/table.h"

#include <algorithm>

namespace standins::document {

Cell::Cell(Row* row) : content(ContainerOwner::Cell, this), row_(row) {}

bool Cell::Covered() const {
  return properties.verticalMerge == VerticalMerge::Continue || properties.horizontalContinue;
}

Row::Row(Table* table) : table_(table) {}

int32_t Table::NestingLevel() const {
  int32_t level = 1;
  // Climbs from the table to the cell that holds it and on to that cell's table, adding one per
  // step. A table without a container counts as level 1.
  for (const Cell* cell = container ? container->OwningCell() : nullptr; cell;) {
    ++level;
    const Table* outer = cell->GetRow()->GetTable();
    cell = outer->container ? outer->container->OwningCell() : nullptr;
  }
  return level;
}

Paragraph* Table::FirstParagraph() const {
  if (rows.empty()) return nullptr;
  const Row& first = *rows.front();
  if (!first.cells.empty()) {
    if (Paragraph* paragraph = first.cells.front()->content.FirstParagraph()) return paragraph;
  }
  // Falls back to the row mark when the row has no cells or its first cell has no paragraph.
  return first.endMark.get();
}

Paragraph* Table::LastParagraph() const { return rows.empty() ? nullptr : rows.back()->endMark.get(); }

bool Table::Uniform() const {
  if (rows.empty()) return true;
  const auto shape = [](const Row& row) {
    std::vector<std::pair<int32_t, int32_t>> cells;
    for (const auto& cell : row.cells) {
      if (cell->Covered() || cell->properties.verticalMerge != VerticalMerge::None)
        return std::vector<std::pair<int32_t, int32_t>>{{-1, -1}};
      cells.emplace_back(cell->gridColumn, cell->properties.gridSpan);
    }
    return cells;
  };
  const auto first = shape(*rows.front());
  // A row with a merge is reduced to the pair -1, -1. Without this test, a table whose rows all
  // have merges would compare as uniform.
  if (!first.empty() && first.front().first < 0) return false;
  for (const auto& row : rows) {
    if (shape(*row) != first) return false;
  }
  return true;
}

int32_t Table::IndexOf(const Row& row) const {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].get() == &row) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t Table::RowSpan(const Cell& cell) const {
  if (cell.properties.verticalMerge != VerticalMerge::Restart) return 1;
  int32_t span = 1;
  // A restart in row 1 with continuing cells in rows 2 and 3 and none in row 4 gives 3.
  for (size_t i = static_cast<size_t>(IndexOf(*cell.GetRow())) + 1; i < rows.size(); ++i, ++span) {
    const auto below = std::find_if(rows[i]->cells.begin(), rows[i]->cells.end(),
                                    [&](const auto& other) { return other->gridColumn == cell.gridColumn; });
    if (below == rows[i]->cells.end() || (*below)->properties.verticalMerge != VerticalMerge::Continue) break;
  }
  return span;
}

}  // namespace standins::document
