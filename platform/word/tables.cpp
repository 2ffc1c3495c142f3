/*
 * Walks Word's table model, from a collection to a table, then to its rows, columns and cells, and
 * back up through Row and Parent. Every method asks Word by member name and keeps no state, so an
 * index is only good until the table's structure changes.
 */
#include "platform/word/tables.h"

#include "platform/word/all.h"

namespace word {

word::Table Tables::Item(int32_t index) const { return Call<word::Table>(u"Item", index); }
// In a table with merged cells, the Cells of this range still reach every cell, where Rows and
// Columns may fail.
word::Range Table::Range() const { return Call<word::Range>(u"Range"); }
word::Rows Table::Rows() const { return Get<word::Rows>(u"Rows"); }
word::Columns Table::Columns() const { return Get<word::Columns>(u"Columns"); }
word::Cell Table::Cell(int32_t row, int32_t column) const { return Call<word::Cell>(u"Cell", row, column); }
// Holds the next nesting level only; deeper tables are found by asking each of these for its own
// Tables.
word::Tables Table::Tables() const { return Get<word::Tables>(u"Tables"); }
word::Shading Table::Shading() const { return Get<word::Shading>(u"Shading"); }
word::Borders Table::Borders() const { return Get<word::Borders>(u"Borders"); }
word::Row Rows::First() const { return Get<word::Row>(u"First"); }
word::Row Rows::Item(int32_t index) const { return Call<word::Row>(u"Item", index); }
word::Range Row::Range() const { return Call<word::Range>(u"Range"); }
word::Cells Row::Cells() const { return Get<word::Cells>(u"Cells"); }
word::Column Columns::First() const { return Get<word::Column>(u"First"); }
word::Column Columns::Item(int32_t index) const { return Call<word::Column>(u"Item", index); }
word::Cell Cells::Item(int32_t index) const { return Call<word::Cell>(u"Item", index); }
word::Range Cell::Range() const { return Call<word::Range>(u"Range"); }
// A walk by Next must test for null to stop after the last cell.
word::Cell Cell::Next() const { return Call<word::Cell>(u"Next"); }
word::Cell Cell::Previous() const { return Call<word::Cell>(u"Previous"); }
word::Row Cell::Row() const { return Get<word::Row>(u"Row"); }
word::Tables Cell::Tables() const { return Get<word::Tables>(u"Tables"); }
word::Shading Cell::Shading() const { return Get<word::Shading>(u"Shading"); }
word::Borders Cell::Borders() const { return Get<word::Borders>(u"Borders"); }
word::Table Cell::Parent() const { return Get<word::Table>(u"Parent"); }
// The side is a negative constant, not a position, so counting from 1 to Count does not apply
// here.
word::Border Borders::Item(int32_t side) const { return Call<word::Border>(u"Item", side); }

}  // namespace word
