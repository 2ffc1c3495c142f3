/*
 * Builds the cells of one Word row, from the first position that merges leave to the row up to the
 * row's end.
 */
#include "module/include/hft_table.h"
#include "module/structmodel/block_element.h"
#include "module/structmodel/element_context.h"
#include "module/structmodel/element_creation.h"
#include "module/structmodel/header_cell_scope.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/table_elements.h"
#include "module/structmodel/table_geometry.h"
#include "module/structmodel/table_header_marking.h"
#include "module/structmodel/word_request.h"
#include "platform/pdf/struct_write.h"
#include "platform/word/tables.h"

namespace vlmx {

CRow::CRow() { CreateBlockElement(*this, "TR"); }
CRow::~CRow() = default;

void CRow::BuildCells(int32_t rowNumber, const word::Table& table) {
  const std::optional<int32_t> first = FirstOwnColumn(table, rowNumber, MaximumColumnCount(table));
  // A row wholly covered by merges stays in the table with no cells.
  if (!first) return;
  // Starting at column 1 could hit a covered position, which Word refuses with an error. Next runs
  // on into the following row, so the row number ends the loop.
  for (word::Cell cell = table.Cell(rowNumber, *first); cell && cell.RowIndex() == rowNumber;
       cell = cell.Next()) {
    ClearUndoOnWord9AndLater();
    auto object = std::make_unique<CCell>();
    // A cell of a heading row heads the cells of its column.
    if (m_header != 0) MakeHeaderCell(*object, ColumnScope());
    object->m_parent = this;
    object->BuildFromWordCell(cell);
    // The cell joins the row only once it is complete; an error while building it destroys it.
    m_cells.push_back(std::move(object));
  }
}

}  // namespace vlmx
