#include "module/tagging/rework_steps/table_rework.h"

#include <optional>
#include <string>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/logging/feature_flag.h"
#include "module/logging/feature_flags.h"
#include "module/structmodel/struct_atoms.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/tagging/rework_steps/dynamic_route.h"
#include "module/tagging/rework_steps/table_header_scopes.h"
#include "module/tagging/rework_steps/table_locator.h"
#include "module/tagging/tagging_context.h"
#include "module/tagging/tagging_globals.h"
#include "module/workflow/usage_event.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"
#include "platform/word/paragraphs.h"

namespace vlmx {

namespace {

/// Offset of the section-level element just before the current one.
constexpr int32_t kPreviousElement = 1;
/// The cell that a new Word table's first part binds to.
constexpr uint32_t kFirstWordCell = 1;
/// The class of a table laid out in column parts; the number of parts follows it.
constexpr const char* kMultiColumnTableClass = "MultiColumnTable";

/// The table number the element binds to; the cell index comes with it from the locator. Without
/// a table in the locator the element continues the current Word table.
int32_t BindByLocator(TaggingContext& context, const std::u16string& locator) {
  const std::optional<TableLocator> bound = ParseTableLocator(locator);
  if (!bound) return static_cast<int32_t>(context.m_currentTable);
  context.m_cellNumber = static_cast<uint32_t>(bound->cellIndex);
  return bound->tableNumber;
}

/// Whether the dynamic view binds tables through the styler's own cursor over Word's tables.
bool UsesStylerTableCursor(const TaggingContext& context) {
  static CachedFeatureFlag newMerging{flags::UseNewTableMergingLogic};
  return IsDynamicRoute() && context.m_styler && newMerging.Enabled();
}

/// The Word paragraph at the rework's Word cursor.
word::Paragraph CursorParagraph(const TaggingContext& context) {
  const auto cursor = static_cast<int32_t>(context.m_wordCursor);
  const com::Dispatch range(context.m_document.Call<com::Ptr<com::IDispatch>>(u"Range", cursor, cursor));
  return word::Paragraph(com::Dispatch(range.Get<com::Ptr<com::IDispatch>>(u"Paragraphs"))
                             .Get<com::Ptr<com::IDispatch>>(u"First"));
}

/// A table in a section of n > 1 text columns is laid out in n parts: the class
/// "MultiColumnTable<n>" tells the dynamic view, which widens it to the whole text width.
void ClassifyMultiColumnTable(TaggingContext& context, CDynamicViewStyler& styler, pdf::Element table) {
  if (!styler.HasMultiColumnSections()) return;
  int32_t section = -1;
  styler.GetParagraphSectionNumber(section, CursorParagraph(context));
  const int32_t parts = styler.GetSectionColumnCount(section);
  if (parts <= 1) return;
  const std::string name = kMultiColumnTableClass + std::to_string(parts);
  CallHost(pdf::StructWrite::AddClass, table, MakeAtom(name.c_str()));
}

/// The table number from the styler's cursor: a further part keeps the current number; a new
/// Word table starts at its first cell with the heading rows the element shows.
int32_t BindByStylerCursor(TaggingContext& context, pdf::Element table) {
  CDynamicViewStyler& styler = *context.m_styler;
  int32_t number = static_cast<int32_t>(context.m_currentTable);
  if (styler.NextWordTable(number)) return styler.tableCursor.tableIndex;
  context.m_cellNumber = kFirstWordCell;
  context.m_headerRows = static_cast<uint32_t>(styler.CountHeaderRows(table));
  ClassifyMultiColumnTable(context, styler, table);
  return number;
}

/// The index of the current Word table's first part in the section-level list, when it is one.
std::optional<size_t> TableStartIndex(const TaggingContext& context) {
  const int32_t start = context.m_tableStackIndex;
  if (start < 0 || static_cast<size_t>(start) >= context.m_topLevelElements.size()) return std::nullopt;
  return static_cast<size_t>(start);
}

/// A part on a new page right after a part of the same Word table is merged into it; on the
/// dynamic route the first part is listed as continued and its heading rows are expected again.
bool MergesOverPageBreak(TaggingContext& context, int32_t number, bool pageChanged,
                         const TableReworkServices& services) {
  if (!pageChanged || services.ancestorType(context, kPreviousElement) != GetTableAtom()) return false;
  if (number != static_cast<int32_t>(context.m_currentTable)) return false;
  const std::optional<size_t> start = TableStartIndex(context);
  if (IsDynamicRoute() && start) {
    const pdf::Element first = context.m_topLevelElements[*start];
    const int32_t page = CallHost(pdf::DocModel::PageNumber, CallHost(pdf::StructRead::FirstPage, first));
    g_ContinuedElements.push_back({first, page});
    context.m_headerRowsToDrop = context.m_headerRows;
  }
  return true;
}

void ContinueWordTable(TaggingContext& context, bool pageChanged, TableReworkResult& result) {
  if (!IsDynamicRoute()) return;
  if (pageChanged) context.m_sameTable = 1;
  if (context.m_tableStackIndex != -1) result.merge = true;
}

/// The layout's result is not the step's: a table without its Layout attribute is still walked.
void StartWordTable(TaggingContext& context, pdf::Element table, TableReworkResult& result,
                    const TableReworkServices& services) {
  context.m_currentTable = static_cast<uint32_t>(result.tableNumber);
  if (IsDynamicRoute()) {
    context.m_sameTable = 0;
    context.m_tableStackIndex = static_cast<int32_t>(context.m_topLevelElements.size()) - 1;
  }
  if (result.tableNumber != 0) {
    services.openWordTable(context, result.tableNumber, result.onePage);
    services.setTableLayout(context, table, result.onePage);
  }
  context.m_cellRecords.clear();
}

/// A table on one page is walked into on the dynamic route unless the styler suppressed it, and
/// otherwise only with detailed tagging.
void DecideDescent(TableReworkResult& result) {
  if (!result.onePage) return;
  if (IsDynamicRoute()) {
    result.descend = true;
  } else {
    result.descend = g_pConversionContext != nullptr && g_pConversionContext->settings.setting0x56 != 0;
  }
}

void CountTable() {
  if (g_pConversionContext == nullptr || !g_pConversionContext->usageEvent) return;
  ++g_pConversionContext->usageEvent->GetCounters()[usage_counter::Tables];
}

com::HRESULT ReworkTableInFrame(TaggingContext& context, pdf::Element table, bool pageChanged,
                                TableReworkResult& result, const TableReworkServices& services) {
  HostFrame frame;
  services.moveWordCursor(context, context.m_pendingParagraphs);
  context.m_pendingParagraphs = 0;
  const std::u16string locator = services.cursorParagraphLocator(context);
  result.tableNumber =
      UsesStylerTableCursor(context) ? BindByStylerCursor(context, table) : BindByLocator(context, locator);
  result.merge = MergesOverPageBreak(context, result.tableNumber, pageChanged, services);
  if (IsTableHeaderScopeUpdateEnabled())
    UpdateTableHeaderScopes(context, table, result.tableNumber, result.merge);
  if (result.tableNumber == static_cast<int32_t>(context.m_currentTable)) {
    ContinueWordTable(context, pageChanged, result);
  } else {
    StartWordTable(context, table, result, services);
  }
  context.m_rowsOnPage = 0;
  DecideDescent(result);
  CountTable();
  return com::S_OK;
}

}  // namespace

com::HRESULT ReworkTable(TaggingContext& context, pdf::Element table, bool pageChanged,
                         TableReworkResult& result, const TableReworkServices& services) {
  return SwallowOr(ErrorKinds::Any, "ReworkTable", com::E_FAIL,
                   [&] { return ReworkTableInFrame(context, table, pageChanged, result, services); });
}

}  // namespace vlmx
