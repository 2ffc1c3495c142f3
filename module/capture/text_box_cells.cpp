/*
 * Indexes the cells of all tables owned by floating shapes, then looks up the frame table's
 * paragraphs by their story start and hangs each match under its cell.
 */
#include "module/capture/text_box_cells.h"

#include "module/capture/cell_index.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/element_table.h"
#include "module/structmodel/paragraph.h"
#include "module/structmodel/shapes.h"
#include "module/structmodel/table_elements.h"

namespace vlmx {

void PlaceTextBoxCellParagraphs(DocPrepContext& context, const CElementTable& frameTable) {
  CellIndex cells;
  for (const auto& shape : context.floatingShapes)
    for (const auto& table : shape->m_tables) cells.Add(*table);
  for (int32_t i = 0, n = frameTable.GetCount(); i < n; ++i) {
    CStructElem* element = nullptr;
    frameTable.GetElement(i, &element);
    auto* paragraph = dynamic_cast<CParagraph*>(element);
    // An existing parent is kept, and a negative start gives no position to look up.
    if (paragraph == nullptr || paragraph->m_parent != nullptr || paragraph->m_storyStart < 0) continue;
    if (CCell* cell = cells.CellAt(paragraph->m_storyStart)) paragraph->m_parent = cell;
  }
}

}  // namespace vlmx
