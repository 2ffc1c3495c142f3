/*
 * Adapts the rework's cursor, layout and merge functions to the signatures that the table steps
 * call through. The adapters convert number types and byte flags and fill in arguments that are
 * fixed for these steps. They hold no state: what they work on comes in with the context at each
 * call.
 */
#include "module/tagging/rework/table_services.h"

#include "module/tagging/rework/continued_element_merge.h"
#include "module/tagging/rework/element_tree_builder.h"
#include "module/tagging/rework/layout_attributes.h"
#include "module/tagging/rework/word_cursor.h"
#include "module/tagging/rework_steps/table_cell_content.h"
#include "module/tagging/tagging_context.h"

namespace vlmx {

namespace {

/// The cell cursor's first try at the next cell; a retry is its own business.
constexpr bool kFirstTry = false;
/// The cell steps bind a cell without moving the Word cell on: the cell cursor does that.
constexpr bool kKeepCell = false;
/// The cursor position of the Word cursor, as the locator read takes it.
constexpr int32_t kAtCursor = -1;

com::HRESULT MergeElements(TaggingContext& context, pdf::Element destination, pdf::Element source,
                           bool* sourceEmptied, bool crossesPage) {
  // MergeContinuedElement reports through a byte, which is turned into the caller's bool whether
  // the merge succeeded or not.
  uint8_t emptied = 0;
  const com::HRESULT result = MergeContinuedElement(context, destination, source, &emptied, crossesPage);
  if (sourceEmptied != nullptr) *sourceEmptied = emptied != 0;
  return result;
}

com::HRESULT BindCell(TaggingContext& context, pdf::Element cell, const com::Dispatch& wordCell,
                      int32_t paragraphIndex, bool* joined) {
  // The step gets a local handle, so the caller's const one cannot be reassigned through it.
  com::Dispatch current = wordCell;
  // The flag travels both ways: the caller's value goes in, and what the step leaves comes back. A
  // null `joined` is passed on as null.
  uint8_t crossesPage = joined != nullptr && *joined ? 1 : 0;
  const com::HRESULT result = TagTableCellContent(context, cell, current, kKeepCell, paragraphIndex,
                                                  joined != nullptr ? &crossesPage : nullptr);
  if (joined != nullptr) *joined = crossesPage != 0;
  return result;
}

TableReworkServices MakeServices() {
  TableReworkServices services;
  // The null page argument makes MoveWordCursor skip its page read and the extra step left that
  // goes with it.
  services.moveWordCursor = [](TaggingContext& context, uint32_t pending) {
    return MoveWordCursor(context, static_cast<int32_t>(pending), nullptr);
  };
  // A negative position stands for the context's Word cursor; a failed read gives an empty
  // locator.
  services.cursorParagraphLocator = [](TaggingContext& context) {
    return ReadParagraphIdAt(context, kAtCursor);
  };
  services.ancestorType = GetAncestorTypeOrUnknown;
  // When opening fails before the page comparison, `onePage` keeps the value the caller gave it.
  services.openWordTable = [](TaggingContext& context, int32_t number, bool& onePage) {
    OpenWordTable(context, number, nullptr, &onePage);
  };
  services.setTableLayout = AddBlockLayoutAttribute;
  services.merge = MergeElements;
  // Cell 0 returns an unmeasured slot without asking Word.
  services.readWordCellSpan = [](TaggingContext& context, uint32_t cellIndex) {
    return ReadWordCellSlot(context, static_cast<int32_t>(cellIndex));
  };
  services.bindWordCell = BindCell;
  // As a first try, the step may repeat itself once on the dynamic route when the cell number has
  // not changed.
  services.advanceWordCell = [](TaggingContext& context) { return AdvanceWordCell(context, kFirstTry); };
  return services;
}

}  // namespace

const TableReworkServices& ReworkTableServices() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const TableReworkServices services = MakeServices();
  return services;
}

}  // namespace vlmx
