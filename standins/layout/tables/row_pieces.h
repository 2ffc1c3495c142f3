// The piece of a table row that lies on one page: which units of each cell it shows, and the
// row fragment that draws it.
#pragma once

#include <cstddef>
#include <vector>

#include "standins/layout/pages/page.h"
#include "standins/layout/tables/table_measure.h"

namespace standins::layout {

/// For each cell of a row, the first unit not yet shown.
using RowProgress = std::vector<size_t>;

/// The progress of a row that has not been started.
RowProgress StartOfRow(const MeasuredRow& row);
/// The progress after the whole row is shown.
RowProgress EndOfRow(const MeasuredRow& row);
/// Whether every cell of the row has been shown whole.
bool RowDone(const MeasuredRow& row, const RowProgress& progress);
/// How far each cell gets in `room` points; with `force`, at least one more unit each.
RowProgress FitRow(const MeasuredRow& row, const RowProgress& from, double room, bool force);
/// Height of the piece between `from` and `to`, margins included.
double PieceHeight(const MeasuredRow& row, const RowProgress& from, const RowProgress& to);
/// The notes referenced in the piece.
std::vector<int32_t> NotesOfPiece(const MeasuredRow& row, const RowProgress& from, const RowProgress& to);

/// The fragment of row `row` (index `rowIndex`) showing the piece between `from` and `to`, with
/// the table's left edge at `tableX`, the row's top at `top` and the given height.
RowFragment EmitRowPiece(const MeasuredRow& row, int32_t rowIndex, const RowProgress& from,
                         const RowProgress& to, double tableX, double top, double height);

/// Stretches cells that a vertical merge joins over the rows of `table` they cover.
void SpanMergedCells(TableFragment& table, const MeasuredTable& measured);

}  // namespace standins::layout
