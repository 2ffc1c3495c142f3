// A table measured before it is placed: where each cell stands across, what it holds, and how
// tall each row is.
#pragma once

#include <cstdint>
#include <vector>

#include "standins/layout/input/table_block.h"
#include "standins/layout/tables/cell_content.h"

namespace standins::layout {

/// A cell with its content laid out.
struct MeasuredCell {
  int32_t index = 0;  ///< In its row.
  int32_t gridColumn = 0;
  int32_t gridSpan = 1;
  double x = 0;  ///< From the table's left edge.
  double width = 0;
  bool covered = false;     ///< Covered by a vertical merge from above: not shown.
  int32_t rowsSpanned = 1;  ///< Rows that a merge starting here covers.
  const TableCell* input = nullptr;
  ContentStack content;

  /// Height of the cell's content with its margins.
  double ContentHeight() const { return content.Height() + input->margins.top + input->margins.bottom; }
};

/// A row with its height.
struct MeasuredRow {
  const TableRow* input = nullptr;
  std::vector<MeasuredCell> cells;
  double height = 0;
};

/// A whole table.
struct MeasuredTable {
  const TableBlock* input = nullptr;
  double x = 0;  ///< Left edge, from the column's left edge.
  double width = 0;
  std::vector<MeasuredRow> rows;
  size_t headingRows = 0;  ///< Rows at the top marked to repeat.
};

/// Measures `table` in a column `columnWidth` points wide.
MeasuredTable MeasureTable(const TableBlock& table, double columnWidth, StoryId story, FlowContext& context);

}  // namespace standins::layout
