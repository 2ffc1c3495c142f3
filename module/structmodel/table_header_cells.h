// Header cells of a table and their Scope attribute, from the style options of its Word table.
#pragma once

#include <cstddef>

#include "platform/pdf/handles.h"
#include "platform/word/tables.h"

namespace vlmx {

/// Which of a Word table's style options mark header cells.
struct TableHeaderOptions {
  bool headingRows = false;
  bool firstColumn = false;
  bool lastColumn = false;
};

/// Whether header cells get their type and scope from the Word table (on when absent; read once).
bool IsTableHeaderScopeUpdateEnabled();

/// The style options of a Word table (its look: heading rows, first and last column).
TableHeaderOptions ReadTableHeaderOptions(const word::Table& table);

/// Where a cell sits in a table element: its row, its place in the row and the row's cells.
struct CellPlace {
  size_t row = 0;
  size_t cell = 0;
  size_t cellCount = 0;
};

/// The scope the style options give the cell at `place`, or pdf::kInvalidAtom when they make it
/// no header cell. A continued part (the table on a later page) takes no scope from the heading
/// rows.
pdf::Atom StyledHeaderScope(const TableHeaderOptions& options, const CellPlace& place, bool continued);

/// Makes header cells of the table element's rows TH with their scope. A cell that is already TH
/// keeps the scope it was given, so that no cell carries two.
void ApplyTableHeaderScopes(pdf::Document document, pdf::Element table, bool continued,
                            const TableHeaderOptions& options);

}  // namespace vlmx
