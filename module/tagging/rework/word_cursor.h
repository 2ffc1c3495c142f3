// The rework's cursor in Word: paragraphs, tables, rows and cells walked in step with the PDF's
// elements, through the tagging context's Word selection.
#pragma once

#include <cstdint>
#include <string>

#include "module/tagging/cell_slot.h"
#include "platform/com/hresult.h"

namespace vlmx {

class TaggingContext;

/// Moves the Word cursor on by `paragraphs` and, when `page` is given, writes the page of the
/// character just before the cursor. E_FAIL when a Word call fails.
com::HRESULT MoveWordCursor(TaggingContext& context, int32_t paragraphs, int32_t* page);

/// Makes Word's table `tableNumber` (1-based; 0 does nothing) the open table, expected to start
/// at the Word cursor, and moves the cursor past it. `accessLevel`: 2 uniform (or rows and
/// columns reachable), 1 only rows, 0 neither; `endsOnStartPage`: the table ends on the page it
/// starts on. Both may be null. E_FAIL when a Word call fails.
com::HRESULT OpenWordTable(TaggingContext& context, int32_t tableNumber, int32_t* accessLevel,
                           bool* endsOnStartPage);

/// Makes cell `cellNumber` of the open table current and measures it: the pages between the
/// cell position and its end, and the rows it spans. Returns the slot as far as it was filled.
CellSlot ReadWordCellSlot(TaggingContext& context, int32_t cellNumber);

/// Moves the cell position to the start of the row `rowOffset` rows below the current cell's.
com::HRESULT SetCellPositionToRow(TaggingContext& context, int32_t rowOffset);

/// Moves the cell position to the next cell and takes its number from the locator there.
com::HRESULT AdvanceWordCell(TaggingContext& context, bool isRetry);

/// The ID (locator) of the paragraph at a Word position; a negative position means the Word
/// cursor. Empty when a Word call fails.
std::u16string ReadParagraphIdAt(TaggingContext& context, int32_t position);

}  // namespace vlmx
