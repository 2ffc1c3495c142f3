// The table step of the rework: binds a section-level "Table" to its Word table, decides whether
// it continues an earlier part of that table, and prepares the row and cell state.
#pragma once

#include <cstdint>

#include "module/tagging/rework_steps/table_rework_services.h"
#include "platform/com/hresult.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// What the table step tells the walk about one "Table" element.
struct TableReworkResult {
  /// The Word table number the element belongs to.
  int32_t tableNumber = 0;
  /// Move the table's kids into the earlier part after the walk and remove this element.
  bool merge = false;
  /// Walk into the table's rows (true on entry).
  bool descend = true;
  /// A new Word table started here and lies on one page (false on entry).
  bool onePage = false;
};

/// Reworks a section-level "Table"; `pageChanged` tells that it stands on another page than the
/// element before it. The table is bound through the locator of the Word cursor's paragraph, or
/// on the dynamic route (with "UseNewTableMergingLogic") through the styler's own cursor over
/// Word's tables, which also counts the heading rows that later parts repeat. E_FAIL when an
/// exception was caught.
com::HRESULT ReworkTable(TaggingContext& context, pdf::Element table, bool pageChanged,
                         TableReworkResult& result, const TableReworkServices& services);

}  // namespace vlmx
