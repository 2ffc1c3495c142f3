// Header cells of a table built from its Word table: heading rows and the table's style options.
#pragma once

#include "module/structmodel/table_header_cells.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class CCell;
class CTable;

/// Makes the cell TH with the scope (and, for PDF/A, writes its type key).
void MakeHeaderCell(CCell& cell, pdf::Atom scope);

/// Makes the cells that the style options mark TH with their scope. Cells of heading rows are TH
/// already and keep their Column scope.
void MarkStyledHeaderCells(CTable& table, const TableHeaderOptions& options);

}  // namespace vlmx
