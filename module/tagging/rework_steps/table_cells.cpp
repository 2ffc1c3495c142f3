#include "module/tagging/rework_steps/table_cells.h"

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework_steps/dynamic_route.h"
#include "module/tagging/rework_steps/styler_records.h"
#include "module/tagging/rework_steps/table_rows.h"
#include "module/tagging/tagging_context.h"
#include "platform/word/paragraphs.h"
#include "platform/word/range.h"
#include "platform/word/tables.h"

namespace vlmx {

namespace {

/// The first paragraph of a Word cell, where an unbroken cell is bound from.
constexpr int32_t kFirstCellParagraph = 1;

/// The column slot at the cursor, made (with default slots before it) when missing.
CellSlot& SlotAt(TaggingContext& context, size_t index) {
  if (context.m_cellRecords.size() <= index) context.m_cellRecords.resize(index + 1);
  return context.m_cellRecords[index];
}

/// In a continuing row, the cell goes to the next column whose Word cell runs past the break.
void SkipColumnsThatEnded(TaggingContext& context) {
  while (context.m_slotIndex < context.m_cellRecords.size() &&
         context.m_cellRecords[context.m_slotIndex].pageSpan == 0) {
    ++context.m_slotIndex;
  }
}

/// Columns that a cell above still covers are passed; on the print-only route the Word binding
/// passes their cells too.
void PassCoveredColumns(TaggingContext& context, const TableReworkServices& services, bool dynamic) {
  while (SlotAt(context, context.m_slotIndex).rowSpan >= 2) {
    --SlotAt(context, context.m_slotIndex).rowSpan;
    ++context.m_slotIndex;
    SlotAt(context, context.m_slotIndex);
    if (!dynamic && com::FAILED(services.advanceWordCell(context))) break;
  }
}

bool CoversThisColumn(const TaggingContext& context, pdf::Element cell, bool dynamic) {
  const CellSlot& slot = context.m_cellRecords[context.m_slotIndex];
  if (slot.rowSpan <= 1 || KidCountOf(cell) == 0) return false;
  return context.m_rowsOnPage != 1 || (dynamic && context.m_sameTable && !context.m_rowContinues);
}

/// A cell of a row that does not continue: a free column takes the next Word cell, a covered one
/// gives its content to the cell above.
com::HRESULT PlaceCell(TaggingContext& context, pdf::Element cell, const TableReworkServices& services) {
  const size_t column = context.m_slotIndex;
  if (SlotAt(context, column).rowSpan < 2) {
    CellSlot span = services.readWordCellSpan(context, context.m_cellNumber);
    span.element = cell;
    SlotAt(context, column) = span;
    services.bindWordCell(context, cell, context.m_currentCell, kFirstCellParagraph, nullptr);
  } else {
    const com::HRESULT merged =
        services.merge(context, SlotAt(context, column).element, cell, nullptr, false);
    if (com::FAILED(merged)) return merged;
    CellSlot& slot = SlotAt(context, column);
    --slot.rowSpan;
    if (slot.pageSpan > 0) --slot.pageSpan;
  }
  return services.advanceWordCell(context);
}

/// The paragraph that the page break split, the last that the cell above kept, now ends with the
/// part of the continuing cell: it is styled again from its Word paragraph, the one before
/// `paragraphIndex` in the Word cell.
void RestyleSplitParagraph(TaggingContext& context, pdf::Element topCell, int32_t keptKids,
                           int32_t paragraphIndex) {
  if (keptKids < 1) return;
  const StructKid split = ReadStructKid(topCell, keptKids - 1);
  if (!split.IsElement() || TypeOf(split.element) != GetPAtom()) return;
  const word::Paragraphs paragraphs = word::Cell(context.m_currentCell.Object()).Range().Paragraphs();
  com::Dispatch paragraph(paragraphs.Item(paragraphIndex - 1).Object());
  StyleFromParagraph(context, split.element, paragraph, nullptr,
                     {.inTableCell = true, .cellBackground = false});
}

/// A cell of a continuing row joins the cell of its column on the previous page.
com::HRESULT JoinContinuedCell(TaggingContext& context, pdf::Element cell,
                               const TableReworkServices& services, bool dynamic) {
  const size_t column = context.m_slotIndex;
  const CellSlot slot = SlotAt(context, column);
  if (slot.rowSpan == 0 || slot.pageSpan <= 0) return com::S_OK;
  bool joined = false;
  int32_t keptKids = 1;
  if (dynamic) {
    context.m_currentCell =
        com::Dispatch(word::Cells(context.m_tableCells.Object()).Item(slot.cellNumber).Object());
    services.bindWordCell(context, cell, context.m_currentCell, slot.paragraphIndex, &joined);
    keptKids = KidCountOf(slot.element);
  }
  const com::HRESULT merged = services.merge(context, slot.element, cell, nullptr, joined);
  if (com::FAILED(merged)) return merged;
  --SlotAt(context, column).pageSpan;
  if (dynamic && joined && slot.paragraphIndex > 1)
    RestyleSplitParagraph(context, slot.element, keptKids, slot.paragraphIndex);
  return com::S_OK;
}

com::HRESULT ReworkCellInFrame(TaggingContext& context, pdf::Element cell, TableCellResult& result,
                               const TableReworkServices& services) {
  HostFrame frame;
  const bool dynamic = IsDynamicRoute();
  if (dynamic && context.m_repeatedHeaderRow) {
    result.descend = false;
    context.m_rowContinues = 0;
    if (context.m_headerRowsToDrop < 1) context.m_sameTable = 0;
    return com::S_OK;
  }
  if (dynamic && (KidCountOf(cell) == 0 || HasSingleArtifactKid(cell))) {
    result.descend = false;  // the cell leaves the row: nothing in it is walked
    result.remove = true;
    return com::S_OK;
  }
  if (dynamic && context.m_rowContinues) SkipColumnsThatEnded(context);
  SlotAt(context, context.m_slotIndex);
  if (CoversThisColumn(context, cell, dynamic)) PassCoveredColumns(context, services, dynamic);
  const com::HRESULT placed = context.m_rowContinues ? JoinContinuedCell(context, cell, services, dynamic)
                                                     : PlaceCell(context, cell, services);
  if (com::FAILED(placed)) return placed;
  ++context.m_slotIndex;
  result.descend = false;
  result.remove = KidCountOf(cell) == 0;
  return com::S_OK;
}

}  // namespace

com::HRESULT ReworkTableCell(TaggingContext& context, pdf::Element cell, TableCellResult& result,
                             const TableReworkServices& services) {
  return SwallowOr(ErrorKinds::Any, "ReworkTableCell", com::E_FAIL,
                   [&] { return ReworkCellInFrame(context, cell, result, services); });
}

}  // namespace vlmx
