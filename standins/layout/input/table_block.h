// A table as the layout receives it: rows of cells, each cell a sequence of blocks.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "standins/layout/floats/float_object.h"
#include "standins/layout/paragraphs/paragraph_properties.h"
#include "standins/layout/position.h"

namespace standins::layout {

struct Block;

/// How a cell takes part in a vertical merge.
enum class VerticalMerge : uint8_t { None, Restart, Continue };
/// Where a cell's content sits when the row is taller.
enum class CellAlign : uint8_t { Top, Center, Bottom };
/// How a row's height is found.
enum class RowHeightRule : uint8_t { Auto, AtLeast, Exact };

/// Space between a cell's edges and its content.
struct CellMargins {
  double top = 0;
  double bottom = 0;
  double start = 5.4;
  double end = 5.4;
};

/// A cell: the grid columns it spans and its content.
struct TableCell {
  int32_t gridSpan = 1;
  VerticalMerge verticalMerge = VerticalMerge::None;
  CellAlign align = CellAlign::Top;
  CellMargins margins;
  BoxBorders borders;
  Color shading = kAutomaticColor;
  std::vector<Block> blocks;
  Position markPosition = 0;  ///< Story position of the end-of-cell mark.
};

/// A row of cells.
struct TableRow {
  std::vector<TableCell> cells;
  double height = 0;
  RowHeightRule heightRule = RowHeightRule::Auto;
  bool heading = false;       ///< Repeated at the top of each page the table runs onto.
  bool cantSplit = false;     ///< Kept on one page when it fits on one.
  int32_t gridBefore = 0;     ///< Grid columns left empty before the first cell.
  Position markPosition = 0;  ///< Story position of the end-of-row mark.
};

/// How a table sits between the margins.
enum class TableAlign : uint8_t { Start, Center, End };

/// A table.
struct TableBlock {
  int32_t id = 0;                   ///< Order of the table in its story, from 0.
  std::vector<double> gridColumns;  ///< Widths of the grid columns, points.
  std::vector<TableRow> rows;
  double indent = 0;  ///< From the column's start edge.
  TableAlign align = TableAlign::Start;
  bool rightToLeft = false;
  /// Where a floating table stands on its page; null for a table in the flow. Held apart, as few
  /// tables float and every block of a story is as large as its largest kind.
  std::shared_ptr<const FloatObject> position;
  Position start = 0;
  Position end = 0;
};

}  // namespace standins::layout
