#include "module/tagging/rework_steps/table_rows.h"

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/heading_level.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/tagging/rework_steps/dynamic_route.h"
#include "module/tagging/tagging_context.h"
#include "platform/pdf/struct_read.h"

namespace vlmx {

namespace {

pdf::Atom TypeOf(pdf::Element element) { return CallHost(pdf::StructRead::Type, element); }

int32_t HeaderRowsOf(const TaggingContext& context) { return static_cast<int32_t>(context.m_headerRows); }

/// Columns the previous row did not reach lose the row that went by.
void AgeUnreachedColumns(TaggingContext& context) {
  std::vector<CellSlot>& slots = context.m_cellRecords;
  if (context.m_slotIndex == 0 || context.m_slotIndex >= slots.size()) return;
  for (size_t i = context.m_slotIndex; i < slots.size(); ++i) {
    if (slots[i].rowSpan > 1) --slots[i].rowSpan;
  }
  context.m_slotIndex = static_cast<uint32_t>(slots.size());
}

/// Whether every cell of the row (artifacts and pagination elements aside) is a "TH".
bool HasOnlyHeaderCells(pdf::Element row) {
  const int32_t count = KidCountOf(row);
  for (int32_t i = 0; i < count; ++i) {
    const StructKid kid = ReadStructKid(row, i);
    if (!kid.IsElement() || IsArtifactOrPaginationElem(kid.element)) continue;
    if (TypeOf(kid.element) != GetTHAtom()) return false;
  }
  return true;
}

/// The first row of a continued part repeats the heading rows: all "TH" when their number is not
/// known, else as long as repeated rows are still expected.
bool IsRepeatedHeaderRow(TaggingContext& context, pdf::Element row) {
  if (!context.m_sameTable || context.m_rowsOnPage != 0) return false;
  const int32_t headerRows = HeaderRowsOf(context);
  if (headerRows == kHeaderRowsUndetermined) return HasOnlyHeaderCells(row);
  if (headerRows >= 1 && context.m_headerRowsToDrop >= 1) {
    --context.m_headerRowsToDrop;
    return true;
  }
  return false;
}

/// A column whose Word cell goes on past a page break and covers no further row: this PDF row
/// is that cell's continuation.
bool ContinuesSplitRow(const TaggingContext& context) {
  for (const CellSlot& slot : context.m_cellRecords) {
    if (slot.pageSpan != 0 && slot.rowSpan == 1) return true;
  }
  return false;
}

}  // namespace

com::HRESULT BeginTableRow(TaggingContext& context, pdf::Element row) {
  HostFrame frame;
  context.m_rowContinues = 0;
  context.m_repeatedHeaderRow = 0;
  if (IsDynamicRoute()) {
    AgeUnreachedColumns(context);
    if (IsRepeatedHeaderRow(context, row)) context.m_repeatedHeaderRow = 1;
  }
  if (ContinuesSplitRow(context)) context.m_rowContinues = 1;
  context.m_slotIndex = 0;
  ++context.m_rowsOnPage;
  return com::S_OK;
}

com::HRESULT MergeRowIntoPreviousTable(TaggingContext& context, pdf::Element row, const ElementMerge& merge,
                                       bool* rowEmptied) {
  if (rowEmptied != nullptr) *rowEmptied = false;
  return SwallowOr(ErrorKinds::Any, "MergeRowIntoPreviousTable", com::E_FAIL, [&] {
    HostFrame frame;
    const std::vector<pdf::Element>& elements = context.m_topLevelElements;
    if (elements.size() < 2) return com::S_OK;
    const pdf::Element previous = elements[elements.size() - 2];
    const int32_t rows = KidCountOf(previous);
    if (TypeOf(previous) != GetTableAtom() || rows == 0) return com::S_OK;
    const StructKid lastRow = ReadStructKid(previous, rows - 1);
    if (!lastRow.IsElement()) return com::S_OK;
    const com::HRESULT merged = merge(context, lastRow.element, row, nullptr, false);
    if (com::FAILED(merged)) return merged;
    if (rowEmptied != nullptr) *rowEmptied = KidCountOf(row) == 0;
    return com::S_OK;
  });
}

bool HasSingleArtifactKid(pdf::Element element) {
  HostFrame frame;
  if (KidCountOf(element) != 1) return false;
  const StructKid kid = ReadStructKid(element, 0);
  return kid.IsElement() && !kid.element.IsNone() && TypeOf(kid.element) == GetArtifactAtom();
}

}  // namespace vlmx
