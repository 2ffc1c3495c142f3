// The cells of a table as the structure tree gives them: every row spans the same columns, with
// ColSpan and RowSpan counted, as readers that walk a table by its grid need.
#pragma once

#include <cstdint>
#include <vector>

namespace standins::engine {

/// A cell of a row as laid out on one page.
struct GridCell {
  int32_t column = 0;  ///< first grid column
  int32_t span = 1;    ///< grid columns covered
  bool coveredFromAbove = false;  ///< continues a vertical merge: it gets no element of its own
  bool mergedIntoPrevious = false;  ///< continues the horizontal merge of the cell before it
};

/// One element of a row: a cell of the layout (`cell` its index in the row) or, with `cell` -1,
/// an empty data cell for columns that no cell covers and no cell beside them can take.
struct GridSlot {
  int32_t cell = -1;
  int32_t columnSpan = 1;
  int32_t rowSpan = 1;
};

/// The elements of each row of one table part, so that each row spans `columns` or its widest
/// row's columns. A vertical merge spans the rows of the part that continue it; a row that only
/// continues merges has no slots, and no element, so RowSpan leaves it out. Columns that no
/// cell covers (a row shorter than the table, a merge begun on an earlier page) widen the cell
/// beside them, as an empty cell would leave the rows that the structure rework matches to
/// Word's cells.
std::vector<std::vector<GridSlot>> TableGridSlots(const std::vector<std::vector<GridCell>>& rows,
                                                  int32_t columns);

}  // namespace standins::engine
