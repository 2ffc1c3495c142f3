// Header cells of a table and their Scope attribute, from the style options of its Word table.
#pragma once

#include <cstdint>

#include "module/structmodel/header_cell_scope.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// Which of a Word table's style options mark header cells.
struct TableHeaderOptions {
  bool headingRows = false;
  bool firstColumn = false;
  bool lastColumn = false;
};

/// Whether header cells get their type and scope from the Word table (on when absent; read once).
bool IsTableHeaderScopeUpdateEnabled();

/// Reads the style options of Word table `tableNumber` (1-based) and applies them to the table
/// element. Does nothing without the context's table collection or for a number beyond it; every
/// error is swallowed.
void UpdateTableHeaderScopes(TaggingContext& context, pdf::Element table, int32_t tableNumber,
                             bool continued);

/// Makes header cells of the table element's rows TH with their scope. A continued part (the
/// table on a later page) takes no scope from the heading rows.
void ApplyTableHeaderScopes(pdf::Document document, pdf::Element table, bool continued,
                            const TableHeaderOptions& options);

}  // namespace vlmx
