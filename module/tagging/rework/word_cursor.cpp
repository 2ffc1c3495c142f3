#include "module/tagging/rework/word_cursor.h"

#include "module/include/errors/swallow.h"
#include "module/logging/feature_flag.h"
#include "module/logging/feature_flags.h"
#include "module/structmodel/pdf_text.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/tagging/rework/rework_route.h"
#include "module/tagging/rework_steps/locator_fields.h"
#include "module/tagging/tagging_context.h"
#include "platform/com/dispatch_client.h"
#include "platform/com/error.h"

namespace vlmx {

namespace {

/// Word's units and Information items.
constexpr int32_t kUnitCharacter = 1;
constexpr int32_t kUnitParagraph = 4;
constexpr int32_t kUnitItem = 16;
constexpr int32_t kActiveEndPageNumber = 3;
constexpr int32_t kStartOfRangeRowNumber = 13;
constexpr int32_t kEndOfRangeRowNumber = 14;

com::Dispatch Required(com::Dispatch object, const char* what) {
  if (!object) throw com::Error(com::E_POINTER, what);
  return object;
}

com::Dispatch Child(const com::Dispatch& parent, std::u16string_view name) {
  return Required(com::Dispatch(parent.Get<com::Ptr<com::IDispatch>>(name)), "no Word object");
}

com::Dispatch Item(const com::Dispatch& collection, int32_t index) {
  return Required(com::Dispatch(collection.Call<com::Ptr<com::IDispatch>>(u"Item", index)), "no Word item");
}

com::Dispatch Selection(const TaggingContext& context) {
  return Required(context.m_selection, "no Word selection");
}

/// Collapses the selection at `position` in one call: setting Start and then End there ends in
/// the same place.
void CollapseAt(const TaggingContext& context, int32_t position) {
  Selection(context).Call(u"SetRange", position, position);
}

int32_t SelectionPage(const TaggingContext& context) {
  return Selection(context).Get<int32_t>(u"Information", kActiveEndPageNumber);
}

int32_t PageAt(const TaggingContext& context, int32_t position) {
  CollapseAt(context, position);
  return SelectionPage(context);
}

/// Runs a cursor step; any failure becomes E_FAIL.
template <typename Step>
com::HRESULT CursorStep(const char* where, Step&& step) {
  return Swallow(ErrorKinds::Any, where, step) ? com::S_OK : com::E_FAIL;
}

/// The "C" number of a table locator ("P%ldL%ldC%ldT%ld" or "P%ldC%ldT%ld"); 0 when it does
/// not match.
int32_t CellNumberOf(const std::u16string& locator) {
  const std::string text = WideToUtf8(locator.c_str());
  const bool listed = text.find('L') != std::string::npos;
  const std::string_view letters = listed ? "PLCT" : "PCT";
  long numbers[4] = {};
  const int matched = ReadLocatorFields(text.c_str(), letters, numbers);
  const size_t cell = letters.find('C');
  return matched == static_cast<int>(letters.size()) ? static_cast<int32_t>(numbers[cell]) : 0;
}

bool IsTableLocator(const std::u16string& locator) { return locator.find(u'T') != std::u16string::npos; }

int32_t TableAccessLevel(const com::Dispatch& table) {
  if (table.Get<bool>(u"Uniform")) return 2;
  const com::Dispatch rows = Child(table, u"Rows");
  if (!com::Dispatch(rows.Get<com::Ptr<com::IDispatch>>(u"First"))) return 0;
  const com::Dispatch columns = Child(table, u"Columns");
  return com::Dispatch(columns.Get<com::Ptr<com::IDispatch>>(u"First")) ? 2 : 1;
}

void OpenTable(TaggingContext& context, int32_t tableNumber, int32_t* accessLevel, bool* endsOnStartPage) {
  if (tableNumber == 0) return;
  context.m_table = Item(Required(context.m_tables, "no tables"), tableNumber);
  const com::Dispatch range = Child(context.m_table, u"Range");
  context.m_tableCells = Child(range, u"Cells");
  context.m_currentCell = Item(context.m_tableCells, 1);
  context.m_tableRows = Child(range, u"Rows");
  context.m_cellPosition = context.m_wordCursor;
  const com::Dispatch after =
      Required(com::Dispatch(range.Call<com::Ptr<com::IDispatch>>(u"Next")), "no range after");
  context.m_wordCursor = static_cast<uint32_t>(after.Get<int32_t>(u"Start"));
  context.m_currentParagraph = Item(Child(after, u"Paragraphs"), 1);
  if (endsOnStartPage != nullptr) {
    const int32_t startPage = PageAt(context, static_cast<int32_t>(context.m_cellPosition));
    CollapseAt(context, static_cast<int32_t>(context.m_wordCursor));
    Selection(context).Call<int32_t>(u"MoveLeft", kUnitCharacter, 1);
    *endsOnStartPage = SelectionPage(context) == startPage;
  }
  if (accessLevel != nullptr) *accessLevel = TableAccessLevel(context.m_table);
}

/// The styler's page-break count of the current Word table: 0 when it stands on one page (or
/// no styler follows the tables).
int32_t TablePageBreaks(const TaggingContext& context) {
  return context.m_styler ? context.m_styler->tableCursor.pageSpan : 0;
}

bool TableNotUniform(const TaggingContext& context) {
  return context.m_styler && context.m_styler->tableCursor.notUniform != 0;
}

/// Rows the selected cell covers: the selection of a merged cell reaches its last row.
int32_t SelectedRowSpan(const TaggingContext& context) {
  const com::Dispatch selection = Selection(context);
  return selection.Get<int32_t>(u"Information", kEndOfRangeRowNumber) + 1 -
         selection.Get<int32_t>(u"Information", kStartOfRangeRowNumber);
}

/// The page on which the selected cell starts.
int32_t SelectedCellStartPage(const TaggingContext& context) {
  const com::Dispatch selection = Selection(context);
  selection.Call(u"Collapse");
  return SelectionPage(context);
}

/// The dynamic view measures only what a table on one page cannot take for granted: row spans
/// of a table that is not uniform, and pages between a cell's own start and end.
void MeasureCell(TaggingContext& context, CellSlot& slot) {
  context.m_currentCell = Item(Required(context.m_tableCells, "no cells"), slot.cellNumber);
  const bool dynamic = OnDynamicRoute();
  const bool crossesPages = TablePageBreaks(context) > 0;
  if (!dynamic || crossesPages)
    slot.pageSpan = PageAt(context, Child(context.m_currentCell, u"Range").Get<int32_t>(u"End") - 1);
  if (!dynamic || TableNotUniform(context) || crossesPages) {
    context.m_currentCell.Call(u"Select");
    slot.rowSpan = SelectedRowSpan(context);
  }
  if (!dynamic) {
    slot.pageSpan -= PageAt(context, static_cast<int32_t>(context.m_cellPosition));
  } else if (crossesPages) {
    context.m_currentCell.Call(u"Select");
    slot.pageSpan -= SelectedCellStartPage(context);
  }
}

void MoveToRow(TaggingContext& context, int32_t rowOffset) {
  if (rowOffset == 0) return;
  context.m_currentCell =
      Item(Required(context.m_tableCells, "no cells"), static_cast<int32_t>(context.m_cellNumber));
  const int32_t row = context.m_currentCell.Get<int32_t>(u"RowIndex");
  const com::Dispatch target = Item(Required(context.m_tableRows, "no rows"), row + rowOffset);
  context.m_cellPosition = static_cast<uint32_t>(Child(target, u"Range").Get<int32_t>(u"Start"));
}

/// Whether the step to the next cell may leave out its page reads: on the dynamic route, for a
/// table that stands on one page, the move past a cell's end cannot go back a page.
bool TakesShortCellStep(const TaggingContext& context) {
  static CachedFeatureFlag shortStep{flags::TablePerfFix};
  return OnDynamicRoute() && shortStep.Enabled() && TablePageBreaks(context) <= 0;
}

/// The step to the next cell: past the end-of-cell mark, or by one item when that went back.
void StepToNextCell(TaggingContext& context, int32_t cellEnd) {
  const bool shortStep = TakesShortCellStep(context);
  const int32_t pageBefore = shortStep ? 0 : PageAt(context, static_cast<int32_t>(context.m_cellPosition));
  CollapseAt(context, cellEnd);
  const com::Dispatch selection = Selection(context);
  selection.Call<int32_t>(u"MoveRight", kUnitCharacter, 1);
  if (shortStep || SelectionPage(context) >= pageBefore) return;
  selection.Call<int32_t>(u"MoveLeft", kUnitCharacter, 1);
  CollapseAt(context, static_cast<int32_t>(context.m_cellPosition));
  selection.Call<int32_t>(u"MoveRight", kUnitItem, 1);
}

/// A table paragraph without a cell locator: the mark of a cell that a merge covers.
bool IsCoveredCellMark(const std::u16string& locator) { return !locator.empty() && !IsTableLocator(locator); }

/// On the dynamic route no cell element stands for a cell that a merge covers, so the step goes
/// on over such cells' marks (table paragraphs without a cell locator) to the next cell, never past
/// the table's end; a single unlocated mark, such as a row's end, is already behind it.
void PassCoveredCellMarks(TaggingContext& context, std::u16string& locator) {
  if (!OnDynamicRoute() || !IsCoveredCellMark(locator)) return;
  const int32_t tableEnd = Child(context.m_table, u"Range").Get<int32_t>(u"End");
  while (IsCoveredCellMark(locator) && static_cast<int32_t>(context.m_cellPosition) + 1 < tableEnd) {
    CollapseAt(context, static_cast<int32_t>(context.m_cellPosition));
    const com::Dispatch selection = Selection(context);
    selection.Call<int32_t>(u"MoveRight", kUnitCharacter, 1);
    const auto next = static_cast<uint32_t>(selection.Get<int32_t>(u"Start"));
    if (next <= context.m_cellPosition) return;
    context.m_cellPosition = next;
    locator = ReadParagraphIdAt(context, static_cast<int32_t>(next));
  }
}

void Advance(TaggingContext& context, bool isRetry) {
  if (!IsTableLocator(ReadParagraphIdAt(context, static_cast<int32_t>(context.m_cellPosition)))) return;
  context.m_currentCell =
      Item(Required(context.m_tableCells, "no cells"), static_cast<int32_t>(context.m_cellNumber));
  StepToNextCell(context, Child(context.m_currentCell, u"Range").Get<int32_t>(u"End") - 1);
  const com::Dispatch selection = Selection(context);
  context.m_cellPosition = static_cast<uint32_t>(selection.Get<int32_t>(u"Start"));
  std::u16string locator = ReadParagraphIdAt(context, static_cast<int32_t>(context.m_cellPosition));
  if (!locator.empty() && !IsTableLocator(locator)) {
    selection.Call<int32_t>(u"MoveRight", kUnitCharacter, 1);
    context.m_cellPosition = static_cast<uint32_t>(selection.Get<int32_t>(u"Start"));
    locator = ReadParagraphIdAt(context, static_cast<int32_t>(context.m_cellPosition));
  }
  PassCoveredCellMarks(context, locator);
  if (locator.empty() || !IsTableLocator(locator)) return;
  const uint32_t before = context.m_cellNumber;
  context.m_cellNumber = static_cast<uint32_t>(CellNumberOf(locator));
  if (!isRetry && OnDynamicRoute() && context.m_cellNumber == before) Advance(context, true);
}

}  // namespace

com::HRESULT MoveWordCursor(TaggingContext& context, int32_t paragraphs, int32_t* page) {
  return CursorStep("MoveWordCursor", [&] {
    CollapseAt(context, static_cast<int32_t>(context.m_wordCursor));
    const com::Dispatch selection = Selection(context);
    if (paragraphs != 0) {
      selection.Call<int32_t>(u"Move", kUnitParagraph, paragraphs);
      context.m_wordCursor = static_cast<uint32_t>(selection.Get<int32_t>(u"Start"));
    }
    if (page == nullptr) return;
    selection.Call<int32_t>(u"MoveLeft", kUnitCharacter, 1);
    *page = SelectionPage(context);
  });
}

com::HRESULT OpenWordTable(TaggingContext& context, int32_t tableNumber, int32_t* accessLevel,
                           bool* endsOnStartPage) {
  return CursorStep("OpenWordTable", [&] { OpenTable(context, tableNumber, accessLevel, endsOnStartPage); });
}

CellSlot ReadWordCellSlot(TaggingContext& context, int32_t cellNumber) {
  CellSlot slot;
  slot.cellNumber = cellNumber;
  if (cellNumber == 0) return slot;
  Swallow(ErrorKinds::Any, "ReadWordCellSlot", [&] { MeasureCell(context, slot); });
  return slot;
}

com::HRESULT SetCellPositionToRow(TaggingContext& context, int32_t rowOffset) {
  return CursorStep("SetCellPositionToRow", [&] { MoveToRow(context, rowOffset); });
}

com::HRESULT AdvanceWordCell(TaggingContext& context, bool isRetry) {
  return CursorStep("AdvanceWordCell", [&] { Advance(context, isRetry); });
}

std::u16string ReadParagraphIdAt(TaggingContext& context, int32_t position) {
  std::u16string locator;
  Swallow(ErrorKinds::Any, "ReadParagraphIdAt", [&] {
    CollapseAt(context, position < 0 ? static_cast<int32_t>(context.m_wordCursor) : position);
    const com::Dispatch first = Child(Child(Selection(context), u"Paragraphs"), u"First");
    locator = first.Get<std::u16string>(u"ID");
  });
  return locator;
}

}  // namespace vlmx
