/*
 * Works out which conditional formats of a table style a cell takes. ConditionsFor gets the cell's
 * position and the table's look from PlaceOf, tests the regions with Applies and collects the
 * matches. TableStyleOf finds the style to pass in, and StyleChain lists a style after its
 * ancestors.
 */
#include "standins/document/model/table_regions.h"

#include <algorithm>

#include "standins/document/model/document.h"
#include "standins/document/package/limits.h"

namespace standins::document {

// The bound on first_ also ends a basedOn loop. A chain longer than the array keeps the styles
// nearest to `style` and loses those towards the root. With 64 slots, C based on B based on A
// fills slots 63, 62 and 61, and iteration starts at 61 with A.
StyleChain::StyleChain(const Style* style) {
  // Filled from the end, so that the root comes first without a reversal.
  for (; style && first_ > 0; style = style->basedOn) styles_[--first_] = style;
}

const Style* TableStyleOf(const Document& document, const Table& table) {
  // A styleId that is set decides alone: the default style is not tried, whatever ById returns.
  if (table.properties.styleId) return document.Styles().ById(*table.properties.styleId);
  return document.Styles().DefaultOf(StyleType::Table);
}

// The cell must belong to a row and the row to a table, since both are dereferenced here.
CellPlace PlaceOf(const Cell& cell) {
  const Row& row = *cell.GetRow();
  const Table& table = *row.GetTable();
  CellPlace place;
  place.look = table.properties.look.value_or(TableLook{});
  place.rows = table.rows.size();
  for (size_t r = 0; r < table.rows.size(); ++r) {
    if (table.rows[r].get() == &row) place.row = r;
  }
  place.columns = row.cells.size();
  for (size_t c = 0; c < row.cells.size(); ++c) {
    if (row.cells[c].get() == &cell) place.column = c;
  }
  return place;
}

bool Applies(TableRegion region, const CellPlace& at) {
  const bool first = at.look.firstRow && at.row == 0, last = at.look.lastRow && at.row + 1 == at.rows;
  const bool left = at.look.firstColumn && at.column == 0,
             right = at.look.lastColumn && at.column + 1 == at.columns;
  // In a first row or column that the look marks, this wraps below zero, but `first` or `left`
  // then rules the bands out. With firstRow set, row 1 becomes band row 0 and opens the odd band.
  const size_t bandRow = at.row - (at.look.firstRow ? 1 : 0),
               bandColumn = at.column - (at.look.firstColumn ? 1 : 0);
  switch (region) {
    case TableRegion::WholeTable:
      return true;
    case TableRegion::OddRowBand:
      return !at.look.noHorizontalBand && !first && !last && bandRow % 2 == 0;
    case TableRegion::EvenRowBand:
      return !at.look.noHorizontalBand && !first && !last && bandRow % 2 == 1;
    case TableRegion::OddColumnBand:
      return !at.look.noVerticalBand && !left && !right && bandColumn % 2 == 0;
    case TableRegion::EvenColumnBand:
      return !at.look.noVerticalBand && !left && !right && bandColumn % 2 == 1;
    case TableRegion::FirstColumn:
      return left;
    case TableRegion::LastColumn:
      return right;
    case TableRegion::FirstRow:
      return first;
    case TableRegion::LastRow:
      return last;
    case TableRegion::NorthWestCell:
      return first && left;
    case TableRegion::NorthEastCell:
      return first && right;
    case TableRegion::SouthWestCell:
      return last && left;
    case TableRegion::SouthEastCell:
      return last && right;
  }
  return false;
}

std::vector<const ConditionalFormat*> ConditionsFor(const Style& style, const Cell& cell) {
  static constexpr TableRegion kOrder[] = {
      TableRegion::WholeTable,    TableRegion::OddColumnBand, TableRegion::EvenColumnBand,
      TableRegion::OddRowBand,    TableRegion::EvenRowBand,   TableRegion::FirstColumn,
      TableRegion::LastColumn,    TableRegion::FirstRow,      TableRegion::LastRow,
      TableRegion::NorthWestCell, TableRegion::NorthEastCell, TableRegion::SouthWestCell,
      TableRegion::SouthEastCell};
  std::vector<const ConditionalFormat*> formats;
  const CellPlace place = PlaceOf(cell);
  // The outer loop sets the order, so the style may list its conditions in any order. The top left
  // cell of a 3 by 3 table with firstRow and firstColumn set gets WholeTable, FirstColumn,
  // FirstRow, NorthWestCell. The pointers refer into style.conditions.
  for (TableRegion region : kOrder) {
    for (const ConditionalFormat& format : style.conditions) {
      if (format.region == region && Applies(region, place)) formats.push_back(&format);
    }
  }
  return formats;
}

}  // namespace standins::document
