// The borders, shading and margins of a table's cells once the table style, its conditional
// formats and the table's and cell's own properties are laid over each other.
#pragma once

#include <optional>

#include "standins/document/model/border.h"
#include "standins/document/model/table.h"

namespace standins::document {

class Document;

/// What a table takes from its style chain under its own properties.
struct TableFormat {
  BorderSet borders;
  std::optional<Shading> shading;
  CellMargins cellMargins;
  std::optional<std::string> justification;
  std::optional<int32_t> indentTwips;
};

/// What one cell draws: the four edges as they fall on this cell, its fill and its margins.
struct CellFormat {
  std::optional<Border> top, left, bottom, right;
  std::optional<Shading> shading;
  CellMargins margins;
  /// The row repeats at the top of each page, by the style's first-row format.
  bool headerByStyle = false;
};

TableFormat ResolvedTableFormat(const Document& document, const Table& table);
/// `table` with the table property exceptions of `row` laid over it: the format of that row's
/// cells at table level, under the style's cell formats and the cells' own.
TableFormat ResolvedRowFormat(const TableFormat& table, const Row& row);
/// `table` is ResolvedRowFormat of the cell's row, computed once per row.
CellFormat ResolvedCellFormat(const Document& document, const Cell& cell, const TableFormat& table);

}  // namespace standins::document
