/*
 * Finds a Word table by its number, reads its header options and applies them to the PDF table
 * element; a lookup that comes back empty returns before the element is touched.
 */
#include "module/tagging/rework_steps/table_header_scopes.h"

#include "module/include/errors/swallow.h"
#include "module/structmodel/table_header_cells.h"
#include "module/tagging/tagging_context.h"
#include "platform/word/tables.h"

namespace vlmx {

void UpdateTableHeaderScopes(TaggingContext& context, pdf::Element table, int32_t tableNumber,
                             bool continued) {
  Swallow(ErrorKinds::Any, "UpdateTableHeaderScopes", [&] {
    if (!context.m_tables) return;
    const word::Tables tables(context.m_tables.Object());
    // With three tables, 1 to 3 pass, while 0 and 4 return before Item is asked.
    if (tableNumber < 1 || tables.Count() < tableNumber) return;
    const word::Table wordTable = tables.Item(tableNumber);
    if (!wordTable) return;
    ApplyTableHeaderScopes(context.m_pdfDocument, table, continued, ReadTableHeaderOptions(wordTable));
  });
}

}  // namespace vlmx
