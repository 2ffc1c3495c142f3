// The content walk of one table cell: pairs the cell's kids with the Word cell's paragraphs and
// books in the cell's slot where its next part, on a later page, starts.
#pragma once

#include <cstdint>

#include "platform/com/dispatch_client.h"
#include "platform/com/hresult.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// Walks the kids of `cellElement` ("TD" or "TH") from paragraph `paragraphIndex` (1-based) of
/// the Word `cell`: paragraphs get their Layout, lists go to the list walker. With `advanceCell`
/// the cell's next cell becomes `cell` once the starting paragraph is found. On the dynamic route
/// `*crossesPage` (may be null) is set when the paragraph before the starting one runs over a
/// page end: the cell part then starts with that paragraph's rest, which is not paired again.
/// The dynamic route books the paragraphs consumed and whether the part ended with a list in the
/// current cell slot. E_FAIL when a Word object is missing or a Word call fails before the walk;
/// a failed layout ends the walk with its status.
com::HRESULT TagTableCellContent(TaggingContext& context, pdf::Element cellElement, com::Dispatch& cell,
                                 bool advanceCell, int32_t paragraphIndex, uint8_t* crossesPage);

}  // namespace vlmx
