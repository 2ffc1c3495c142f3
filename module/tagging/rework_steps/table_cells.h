// The cell step of the table rework: vertical merges, cells continued over a page break, and the
// binding of every PDF cell to its Word cell.
#pragma once

#include "module/tagging/rework_steps/table_rework_services.h"
#include "platform/com/hresult.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// What the cell step tells the walk about one "TD" or "TH".
struct TableCellResult {
  /// Walk into the cell's kids; always cleared, as the binding handles their content.
  bool descend = true;
  /// Remove the cell from its row.
  bool remove = false;
};

/// Reworks a cell of the current row: a cell covered by a vertical merge or continuing a split row
/// gives its content to the cell it belongs to. E_FAIL when an exception was caught; a failed merge
/// or cell advance is returned as it came.
com::HRESULT ReworkTableCell(TaggingContext& context, pdf::Element cell, TableCellResult& result,
                             const TableReworkServices& services);

}  // namespace vlmx
