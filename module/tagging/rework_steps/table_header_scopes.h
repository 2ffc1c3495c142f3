// Header cells of a table element on the tagging pass, from the Word table it is bound to.
#pragma once

#include <cstdint>

#include "module/structmodel/table_header_cells.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// Reads the style options of Word table `tableNumber` (1-based) and applies them to the table
/// element. Does nothing without the context's table collection or for a number beyond it; every
/// error is swallowed.
void UpdateTableHeaderScopes(TaggingContext& context, pdf::Element table, int32_t tableNumber,
                             bool continued);

}  // namespace vlmx
