/*
 * Turns cells that are already built into header cells, by the scope that the table's style
 * options give each place.
 */
#include "module/structmodel/table_header_marking.h"

#include "module/structmodel/element_context.h"
#include "module/structmodel/element_creation.h"
#include "module/structmodel/header_cell_scope.h"
#include "module/structmodel/table_elements.h"

namespace vlmx {

void MakeHeaderCell(CCell& cell, pdf::Atom scope) {
  SetHeaderCellScope(CurrentElementCreation().document, cell.m_element, scope);
  // Comes after the call above, which has made the element TH.
  if (CurrentRequestIsPdfA()) WriteStructElemTypeKey(cell.m_element, CurrentObjDocument());
}

void MarkStyledHeaderCells(CTable& table, const TableHeaderOptions& options) {
  for (size_t r = 0; r < table.m_rows.size(); ++r) {
    CRow& row = *table.m_rows[r];
    if (row.GetRowFlag()) continue;
    for (size_t c = 0; c < row.m_cells.size(); ++c) {
      // `r` counts heading rows too, so a body row below one is not taken for the first row. With
      // first and last column set, cells 0 and 2 of a three-cell body row get a scope and cell 1
      // gets none.
      const pdf::Atom scope = StyledHeaderScope(options, {r, c, row.m_cells.size()}, false);
      if (scope != pdf::kInvalidAtom) MakeHeaderCell(*row.m_cells[c], scope);
    }
  }
}

}  // namespace vlmx
