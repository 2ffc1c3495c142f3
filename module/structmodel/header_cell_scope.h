// Header cells (TH) and the Scope attribute that tells which cells they head.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

/// The scopes of a header cell: the cells of its row, or of its column.
pdf::Atom RowScope();
pdf::Atom ColumnScope();

/// Gives a cell a Table attribute object with the scope and makes it TH; errors are swallowed.
void SetHeaderCellScope(pdf::Document document, pdf::Element cell, pdf::Atom scope);

}  // namespace vlmx
