// What the table steps ask of the rework around them: the Word cursor, the Word table it opens,
// the layout of an element and the merge of continued elements.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "module/tagging/cell_slot.h"
#include "module/tagging/rework_steps/element_merge.h"
#include "platform/com/dispatch_client.h"
#include "platform/com/hresult.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// The rework's own operations, handed to the table steps by the walk.
struct TableReworkServices {
  /// Moves the Word cursor over the pending paragraphs (MoveWordCursor, no page request).
  std::function<com::HRESULT(TaggingContext&, uint32_t pendingParagraphs)> moveWordCursor;
  /// The locator of the paragraph at the Word cursor (GetCursorParagraphLocator at -1).
  std::function<std::u16string(TaggingContext&)> cursorParagraphLocator;
  /// The type of the section-level element `offset` places before the current one.
  std::function<pdf::Atom(const TaggingContext&, int32_t offset)> ancestorType;
  /// Opens Word table `number` (OpenWordTable); `onePage` tells that it starts and ends on one page.
  std::function<void(TaggingContext&, int32_t number, bool& onePage)> openWordTable;
  /// Writes an element's Layout attribute (SetTableLayout).
  std::function<com::HRESULT(TaggingContext&, pdf::Element, bool onePage)> setTableLayout;
  /// Moves a continued element's kids into the element it continues (MergeElementInto).
  ElementMerge merge;
  /// The span of Word cell `cellIndex` of the open table (ReadWordCellSpan): rows and page breaks.
  std::function<CellSlot(TaggingContext&, uint32_t cellIndex)> readWordCellSpan;
  /// Binds a PDF cell to a Word cell from its paragraph `paragraphIndex` on (BindWordCell);
  /// `joined`, when not null, tells that the cell part starts with the rest of a broken paragraph.
  std::function<com::HRESULT(TaggingContext&, pdf::Element cell, const com::Dispatch& wordCell,
                             int32_t paragraphIndex, bool* joined)>
      bindWordCell;
  /// Moves the Word binding to the next Word cell (AdvanceWordCell).
  std::function<com::HRESULT(TaggingContext&)> advanceWordCell;
};

}  // namespace vlmx
