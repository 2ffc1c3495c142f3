/*
 * Works out what a table and its cells draw by laying property sets over each other, where a later
 * layer wins for each thing it sets. The table format comes from the style chain and then the
 * table's own properties; a row's exceptions go over a copy of it, and the cell format starts from
 * that result. Borders are translated on the way: a table or region has outer and inside lines, a
 * cell just four edges, so the cell's place picks the line for each edge. The order of the calls
 * is the order of precedence.
 */
#include "standins/document/model/cell_format.h"

#include "standins/document/model/document.h"
#include "standins/document/model/table_regions.h"

namespace standins::document {
namespace {

template <typename T>
void Overlay(std::optional<T>& into, const std::optional<T>& over) {
  if (over) into = over;
}

// Sides merge one by one: a layer that sets only `top` keeps the other sides from the layers
// below.
void OverlayBorders(BorderSet& into, const BorderSet& over) {
  Overlay(into.top, over.top);
  Overlay(into.left, over.left);
  Overlay(into.bottom, over.bottom);
  Overlay(into.right, over.right);
  Overlay(into.insideHorizontal, over.insideHorizontal);
  Overlay(into.insideVertical, over.insideVertical);
}

void OverlayMargins(CellMargins& into, const CellMargins& over) {
  Overlay(into.top, over.top);
  Overlay(into.left, over.left);
  Overlay(into.bottom, over.bottom);
  Overlay(into.right, over.right);
}

void OverlayTable(TableFormat& into, const TableProperties& over) {
  if (over.borders) OverlayBorders(into.borders, *over.borders);
  // A fill is replaced whole, pattern and both colours together.
  if (over.shading) into.shading = *over.shading;
  OverlayMargins(into.cellMargins, over.cellMargins);
  Overlay(into.justification, over.justification);
  Overlay(into.indentTwips, over.indentTwips);
}

/// Which sides of a cell lie on the edge of a region: the rest are the region's inside lines.
struct RegionEdges {
  bool top, left, bottom, right;
};

// A row region counts as one row high, so its cells touch its top and bottom. The middle cell of a
// three-column first row gets {true, false, true, false}: the region's top and bottom, and its
// inside vertical line left and right.
RegionEdges EdgesWithin(TableRegion region, const CellPlace& at) {
  const bool firstRow = at.row == 0, lastRow = at.row + 1 == at.rows;
  const bool firstColumn = at.column == 0, lastColumn = at.column + 1 == at.columns;
  switch (region) {
    case TableRegion::FirstRow:
    case TableRegion::LastRow:
    case TableRegion::OddRowBand:
    case TableRegion::EvenRowBand:
      return {true, firstColumn, true, lastColumn};
    case TableRegion::FirstColumn:
    case TableRegion::LastColumn:
    case TableRegion::OddColumnBand:
    case TableRegion::EvenColumnBand:
      return {firstRow, true, lastRow, true};
    case TableRegion::NorthWestCell:
    case TableRegion::NorthEastCell:
    case TableRegion::SouthWestCell:
    case TableRegion::SouthEastCell:
      return {true, true, true, true};
    case TableRegion::WholeTable:
      break;
  }
  return {firstRow, firstColumn, lastRow, lastColumn};
}

/// Lays a region's borders over the cell: a side on the region's edge takes the region's side,
/// a side inside it the region's inside line.
void OverlayRegionBorders(CellFormat& cell, const BorderSet& region, const RegionEdges& edges) {
  // A line the region leaves unset keeps the edge from below, while a set "none" replaces it and
  // so removes the line.
  Overlay(cell.top, edges.top ? region.top : region.insideHorizontal);
  Overlay(cell.bottom, edges.bottom ? region.bottom : region.insideHorizontal);
  Overlay(cell.left, edges.left ? region.left : region.insideVertical);
  Overlay(cell.right, edges.right ? region.right : region.insideVertical);
}

void OverlayCell(CellFormat& into, const CellProperties& over, const RegionEdges& edges) {
  if (over.borders) OverlayRegionBorders(into, *over.borders, edges);
  if (over.shading) into.shading = *over.shading;
  OverlayMargins(into.margins, over.margins);
}

}  // namespace

TableFormat ResolvedTableFormat(const Document& document, const Table& table) {
  TableFormat format;
  for (const Style* style : StyleChainOf(TableStyleOf(document, table))) OverlayTable(format, style->table);
  OverlayTable(format, table.properties);
  return format;
}

TableFormat ResolvedRowFormat(const TableFormat& table, const Row& row) {
  // Works on a copy, so one row's exceptions do not reach the other rows.
  TableFormat format = table;
  if (row.tableExceptions) OverlayTable(format, *row.tableExceptions);
  return format;
}

CellFormat ResolvedCellFormat(const Document& document, const Cell& cell, const TableFormat& table) {
  const CellPlace place = PlaceOf(cell);
  const RegionEdges tableEdges = EdgesWithin(TableRegion::WholeTable, place);
  CellFormat format;
  OverlayRegionBorders(format, table.borders, tableEdges);
  format.shading = table.shading;
  format.margins = table.cellMargins;
  for (const Style* style : StyleChainOf(TableStyleOf(document, *cell.GetRow()->GetTable()))) {
    OverlayCell(format, style->cell, tableEdges);
    // Conditions go over their own style's cell format, and the next style in the chain goes over
    // both.
    for (const ConditionalFormat* condition : ConditionsFor(*style, cell)) {
      const RegionEdges edges = EdgesWithin(condition->region, place);
      // The condition's table-level borders and fill come before its cell-level ones, which
      // therefore win.
      if (condition->table.borders) OverlayRegionBorders(format, *condition->table.borders, edges);
      if (condition->table.shading) format.shading = *condition->table.shading;
      OverlayCell(format, condition->cell, edges);
      if (condition->region == TableRegion::FirstRow && condition->row.header) format.headerByStyle = true;
    }
  }
  // The cell's own borders name its own sides; its inside lines mean nothing for one cell.
  OverlayCell(format, cell.properties, RegionEdges{true, true, true, true});
  return format;
}

}  // namespace standins::document
