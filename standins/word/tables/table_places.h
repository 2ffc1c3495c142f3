// Where tables, rows and cells stand in their story, and which of them holds a position.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace standins::document {
class Cell;
class Paragraph;
class Row;
class Story;
class Table;
}  // namespace standins::document

namespace standins::word {

/// [start, end) of a table, its row marks included.
std::pair<int32_t, int32_t> TableExtent(const document::Story& story, const document::Table& table);
/// [start, end) of a row: its cells and its row mark.
std::pair<int32_t, int32_t> RowExtent(const document::Story& story, const document::Row& row);
/// [start, end) of a cell, its cell mark included.
std::pair<int32_t, int32_t> CellExtent(const document::Story& story, const document::Cell& cell);

/// The table that a paragraph (a cell paragraph or a row mark) belongs to most closely; null
/// outside tables.
document::Table* InnermostTableOf(const document::Paragraph& paragraph);
/// The table of the story's body that holds the paragraph; null outside tables.
document::Table* OutermostTableOf(const document::Paragraph& paragraph);
/// The table that holds `table` in one of its cells, or null.
document::Table* EnclosingTable(const document::Table& table);

/// The cells of a table row by row, covered ones left out (those of nested tables too).
std::vector<document::Cell*> CellsOf(const document::Table& table);
/// The cell one place after (`forward`) or before `cell` among CellsOf its table, or null at either
/// end and for a covered cell. Walks from `cell`, so stepping through a table is linear.
document::Cell* AdjacentCell(const document::Cell& cell, bool forward);
/// The 1-based number of the row in its table.
int32_t RowNumber(const document::Row& row);
/// The 1-based column of a cell: its place among the cells of its row.
int32_t ColumnNumber(const document::Cell& cell);
/// The last row that a cell's vertical merge reaches (its own when it starts none).
const document::Row& LastMergedRow(const document::Cell& cell);

}  // namespace standins::word
