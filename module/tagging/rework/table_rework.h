// Binding a top-level PDF table to the Word table it was printed from, and joining the parts of
// a Word table that page breaks cut.
#pragma once

#include <cstdint>

#include "platform/com/hresult.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// Binds `table` to its Word table by the locator of the paragraph at the Word cursor (its "T"
/// number; none means the current Word table goes on). A table on a new page whose previous
/// top-level element is a part of the same Word table sets `*merge`. A new Word table is opened
/// (the cursor moves past it) and given its block Layout; `*onePage` tells whether it starts
/// and ends on one page, in which case `*descend` follows the structure pass setting.
/// `*tableNumber` gets the Word table number. E_FAIL when a step raised an error.
com::HRESULT ReworkTable(TaggingContext& context, pdf::Element table, int32_t* tableNumber, bool pageChanged,
                         bool* merge, bool* descend, bool* onePage);

}  // namespace vlmx
