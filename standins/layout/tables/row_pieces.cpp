/*
 * Cuts a measured row into pieces, each described by two lists that give every cell its first unit
 * shown and the unit to stop before. The caller advances a row by fitting units into the room
 * left, measures the resulting piece, emits it and starts the next piece where it ended. Cells
 * covered by a vertical merge stay at 0 in these lists and never hold a row back. Merged cells get
 * their full height only in a last pass, once a table fragment has all its rows.
 */
#include "standins/layout/tables/row_pieces.h"

#include <algorithm>

namespace standins::layout {

RowProgress StartOfRow(const MeasuredRow& row) { return RowProgress(row.cells.size(), 0); }

RowProgress EndOfRow(const MeasuredRow& row) {
  RowProgress end;
  // A covered cell ends where it starts, at 0, so comparing whole lists is enough to tell that a
  // row is done. A row without any units is done from the start.
  for (const MeasuredCell& cell : row.cells) end.push_back(cell.covered ? 0 : cell.content.Units().size());
  return end;
}

bool RowDone(const MeasuredRow& row, const RowProgress& progress) { return progress == EndOfRow(row); }

RowProgress FitRow(const MeasuredRow& row, const RowProgress& from, double room, bool force) {
  RowProgress to = from;
  for (size_t c = 0; c < row.cells.size(); ++c) {
    const MeasuredCell& cell = row.cells[c];
    if (cell.covered) continue;
    // Each piece has the cell's margins again. With 40 points of room and margins of 5 and 5, 30
    // are left, which take two lines of 12 but not three.
    const double inner = room - cell.input->margins.top - cell.input->margins.bottom;
    to[c] = from[c] + cell.content.FitCount(from[c], inner);
    // Makes a unit taller than the room go in anyway, so that the caller gets on; a cell already
    // at its end stays there.
    if (force && to[c] == from[c] && to[c] < cell.content.Units().size()) ++to[c];
  }
  return to;
}

double PieceHeight(const MeasuredRow& row, const RowProgress& from, const RowProgress& to) {
  // The measured height holds for an uncut row only; a cut piece is as tall as its tallest cell
  // part with margins.
  if (from == StartOfRow(row) && to == EndOfRow(row)) return row.height;
  double height = 0;
  for (size_t c = 0; c < row.cells.size(); ++c) {
    const MeasuredCell& cell = row.cells[c];
    if (cell.covered) continue;
    height = std::max(
        height, cell.content.HeightOf(from[c], to[c]) + cell.input->margins.top + cell.input->margins.bottom);
  }
  return height;
}

std::vector<int32_t> NotesOfPiece(const MeasuredRow& row, const RowProgress& from, const RowProgress& to) {
  std::vector<int32_t> notes;
  for (size_t c = 0; c < row.cells.size(); ++c) {
    const std::vector<int32_t> cell = row.cells[c].content.NotesOf(from[c], to[c]);
    notes.insert(notes.end(), cell.begin(), cell.end());
  }
  return notes;
}

namespace {

// In a piece 100 high with 40 of content and margins of 5 and 5, 50 points are free: centred
// content moves down 25, bottom content 50. Content too tall for the piece starts at the top
// margin.
double AlignmentOffset(const MeasuredCell& cell, double contentHeight, double height) {
  const double free = height - contentHeight - cell.input->margins.top - cell.input->margins.bottom;
  if (free <= 0) return 0;
  if (cell.input->align == CellAlign::Center) return free / 2;
  if (cell.input->align == CellAlign::Bottom) return free;
  return 0;
}

}  // namespace

RowFragment EmitRowPiece(const MeasuredRow& row, int32_t rowIndex, const RowProgress& from,
                         const RowProgress& to, double tableX, double top, double height) {
  RowFragment fragment;
  fragment.row = rowIndex;
  fragment.markPosition = row.input->markPosition;
  fragment.continued = from != StartOfRow(row);
  fragment.continues = to != EndOfRow(row);
  double left = tableX;
  double right = tableX;
  for (size_t c = 0; c < row.cells.size(); ++c) {
    const MeasuredCell& cell = row.cells[c];
    left = std::min(left, tableX + cell.x);
    right = std::max(right, tableX + cell.x + cell.width);
    // Comes after `left` and `right` are widened, so a skipped cell still counts in the row's
    // width.
    if (cell.covered && fragment.continued) continue;
    CellFragment piece;
    piece.covered = cell.covered;
    piece.cell = cell.index;
    piece.gridColumn = cell.gridColumn;
    piece.gridSpan = cell.gridSpan;
    piece.rect = Rect{tableX + cell.x, top, cell.width, height};
    piece.shading = cell.input->shading;
    piece.borders = cell.input->borders;
    piece.mergedBelow = cell.rowsSpanned > 1;
    // A covered cell's progress is 0 to 0, so its range comes from its units instead; they all go
    // into the row's first piece.
    const size_t first = cell.covered ? 0 : from[c];
    const size_t last = cell.covered ? cell.content.Units().size() : to[c];
    const double contentHeight = cell.content.HeightOf(first, last);
    const double y = top + cell.input->margins.top + AlignmentOffset(cell, contentHeight, height);
    piece.content = cell.content.Emit(first, last, tableX + cell.x + cell.input->margins.start, y);
    fragment.cells.push_back(std::move(piece));
  }
  fragment.rect = Rect{left, top, right - left, height};
  return fragment;
}

void SpanMergedCells(TableFragment& table, const MeasuredTable& measured) {
  for (size_t r = 0; r < table.rows.size(); ++r) {
    // Looked up by the row's own number, since a fragment after a page break does not start at row
    // 0 or may repeat headings first.
    const MeasuredRow& row = measured.rows[table.rows[r].row];
    for (CellFragment& cell : table.rows[r].cells) {
      const int32_t spanned = row.cells[cell.cell].rowsSpanned;
      double bottom = table.rows[r].rect.Bottom();
      // The span stops at the fragment's last row. A cell at 0 that spans two rows with bottoms at
      // 20 and 40 becomes 40 high.
      for (size_t k = r + 1; k < table.rows.size() && table.rows[k].row < table.rows[r].row + spanned; ++k) {
        bottom = table.rows[k].rect.Bottom();
      }
      cell.rect.height = bottom - cell.rect.y;
    }
  }
}

}  // namespace standins::layout
