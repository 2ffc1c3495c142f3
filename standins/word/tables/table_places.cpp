/*
 * Answers questions of place about tables, rows and cells by walking the model's links between
 * them. Extents are half-open position pairs taken from the first and last paragraphs. Row and
 * cell indices are not stored but found by searching the parent for the same object. Cells that a
 * merge covers are passed over when stepping, listing or counting columns.
 */
#include "standins/word/tables/table_places.h"

#include <algorithm>

#include "standins/document/model/story.h"
#include "standins/document/model/table.h"

namespace standins::word {
namespace {

int32_t EndOf(const document::Story& story, const document::Paragraph& paragraph) {
  return story.StartOf(paragraph) + paragraph.Length();
}

// Compares addresses, not contents. A row missing from its table's list would give rows.size(), so
// callers rely on the row being in it.
size_t IndexOfRow(const document::Row& row) {
  const auto& rows = row.GetTable()->rows;
  const auto found =
      std::find_if(rows.begin(), rows.end(), [&](const auto& candidate) { return candidate.get() == &row; });
  return static_cast<size_t>(found - rows.begin());
}

bool InRange(int64_t index, size_t size) { return index >= 0 && index < static_cast<int64_t>(size); }

int64_t IndexInRow(const document::Cell& cell) {
  const auto& cells = cell.GetRow()->cells;
  const auto found = std::find_if(cells.begin(), cells.end(),
                                  [&](const auto& candidate) { return candidate.get() == &cell; });
  return static_cast<int64_t>(found - cells.begin());
}

/// The first cell of `cells` that no merge covers, from index `from` on in the direction of `step`.
document::Cell* FirstUncovered(const std::vector<std::unique_ptr<document::Cell>>& cells, int64_t from,
                               int64_t step) {
  // A start outside the row, such as one past the last cell, ends the loop at once and gives null,
  // which AdjacentCell uses to move to the next row.
  for (int64_t i = from; InRange(i, cells.size()); i += step) {
    if (!cells[static_cast<size_t>(i)]->Covered()) return cells[static_cast<size_t>(i)].get();
  }
  return nullptr;
}

/// The cell of `row` that covers grid column `column`, or null.
const document::Cell* CellAtColumn(const document::Row& row, int32_t column) {
  for (const auto& cell : row.cells) {
    // A cell at grid column 2 with a span of 2 covers columns 2 and 3, but not 4.
    if (cell->gridColumn <= column && column < cell->gridColumn + cell->properties.gridSpan)
      return cell.get();
  }
  return nullptr;
}

}  // namespace

std::pair<int32_t, int32_t> TableExtent(const document::Story& story, const document::Table& table) {
  return {story.StartOf(*table.FirstParagraph()), EndOf(story, *table.LastParagraph())};
}

std::pair<int32_t, int32_t> RowExtent(const document::Story& story, const document::Row& row) {
  const document::Paragraph* first =
      row.cells.empty() ? row.endMark.get() : row.cells.front()->content.FirstParagraph();
  return {story.StartOf(*first), EndOf(story, *row.endMark)};
}

std::pair<int32_t, int32_t> CellExtent(const document::Story& story, const document::Cell& cell) {
  return {story.StartOf(*cell.content.FirstParagraph()), EndOf(story, *cell.content.LastParagraph())};
}

document::Table* InnermostTableOf(const document::Paragraph& paragraph) {
  // A row mark names its row directly, so it is asked before the containing cell.
  if (const document::Row* row = paragraph.RowOfMark()) return row->GetTable();
  const document::Cell* cell = paragraph.ContainingCell();
  return cell != nullptr ? cell->GetRow()->GetTable() : nullptr;
}

document::Table* EnclosingTable(const document::Table& table) {
  const document::Cell* cell = table.container != nullptr ? table.container->OwningCell() : nullptr;
  return cell != nullptr ? cell->GetRow()->GetTable() : nullptr;
}

document::Table* OutermostTableOf(const document::Paragraph& paragraph) {
  document::Table* table = InnermostTableOf(paragraph);
  // Climbs one level of nesting per turn until no cell encloses the table; null from the start
  // stays null.
  while (table != nullptr) {
    document::Table* outer = EnclosingTable(*table);
    if (outer == nullptr) break;
    table = outer;
  }
  return table;
}

std::vector<document::Cell*> CellsOf(const document::Table& table) {
  std::vector<document::Cell*> cells;
  for (const auto& row : table.rows) {
    for (const auto& cell : row->cells) {
      if (!cell->Covered()) cells.push_back(cell.get());
    }
  }
  return cells;
}

document::Cell* AdjacentCell(const document::Cell& cell, bool forward) {
  if (cell.Covered()) return nullptr;
  const auto& rows = cell.GetRow()->GetTable()->rows;
  const int64_t step = forward ? 1 : -1;
  // The walk starts beside the cell in its own row and enters further rows at their near edge.
  // Going forward from the last of three cells, from is 3, the row yields nothing, and the search
  // resumes at index 0 of the row below. Going back, it resumes at the last cell of the row above.
  int64_t from = IndexInRow(cell) + step;
  for (auto row = static_cast<int64_t>(IndexOfRow(*cell.GetRow())); InRange(row, rows.size()); row += step) {
    if (document::Cell* found = FirstUncovered(rows[static_cast<size_t>(row)]->cells, from, step))
      return found;
    if (InRange(row + step, rows.size())) {
      from = forward ? 0 : static_cast<int64_t>(rows[static_cast<size_t>(row + step)]->cells.size()) - 1;
    }
  }
  return nullptr;
}

int32_t RowNumber(const document::Row& row) { return static_cast<int32_t>(IndexOfRow(row)) + 1; }

int32_t ColumnNumber(const document::Cell& cell) {
  int32_t column = 0;
  for (const auto& candidate : cell.GetRow()->cells) {
    // Counts before comparing, so the cell itself is included. With the second of three cells
    // covered, the third gets column 2.
    if (!candidate->Covered()) ++column;
    if (candidate.get() == &cell) break;
  }
  return column;
}

const document::Row& LastMergedRow(const document::Cell& cell) {
  const document::Row* last = cell.GetRow();
  if (cell.properties.verticalMerge != document::VerticalMerge::Restart) return *last;
  const auto& rows = last->GetTable()->rows;
  for (size_t i = IndexOfRow(*last) + 1; i < rows.size(); ++i) {
    // Matched by grid column, not by index, because rows may divide the same width into different
    // numbers of cells. The merge ends at the first row whose cell there is absent or does not
    // continue it.
    const document::Cell* below = CellAtColumn(*rows[i], cell.gridColumn);
    if (below == nullptr || below->properties.verticalMerge != document::VerticalMerge::Continue) break;
    last = rows[i].get();
  }
  return *last;
}

}  // namespace standins::word
