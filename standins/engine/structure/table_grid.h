// The cells of a table as the structure tree gives them, with the ColSpan and RowSpan of Word's
// merged cells, as readers that walk a table by its grid need.
#pragma once

#include <cstdint>
#include <vector>

namespace standins::engine {

/// A cell of a row as laid out on one page.
struct GridCell {
  int32_t column = 0;               ///< first grid column
  int32_t span = 1;                 ///< grid columns covered
  bool coveredFromAbove = false;    ///< continues a vertical merge: it gets no element of its own
  bool mergedIntoPrevious = false;  ///< continues the horizontal merge of the cell before it
};

/// The element of a cell of the layout (`cell` its index in the row) with its spans.
struct GridSlot {
  int32_t cell = 0;
  int32_t columnSpan = 1;
  int32_t rowSpan = 1;
};

/// The elements of each row of one table part. A cell covers its grid span and the columns that
/// a legacy horizontal merge joins to it; a vertical merge spans the rows of the part that
/// continue it. A row that only continues merges has no slots, and no element, so RowSpan
/// leaves it out. Columns no cell covers are the structure rework's to fill, once it has joined
/// the parts of a table.
std::vector<std::vector<GridSlot>> TableGridSlots(const std::vector<std::vector<GridCell>>& rows);

}  // namespace standins::engine
