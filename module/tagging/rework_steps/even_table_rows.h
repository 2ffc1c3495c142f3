// Tables whose rows all span the same columns, as the structure rework leaves them.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

/// Makes every row of each table in the tree span as many columns as the table's widest row,
/// ColSpan and RowSpan counted: the columns a row leaves free after its last cell widen that
/// cell (when it spans one row) or go to an empty data cell, and a RowSpan that runs past the
/// last row is cut to the rows there are. Merging table parts across pages can leave a row short;
/// readers that walk a table by its grid need it even.
void EvenTableRows(pdf::Document document, pdf::Element root);

}  // namespace vlmx
