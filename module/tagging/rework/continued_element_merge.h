// Joining an element that a page break split off into the element that it continues.
#pragma once

#include <cstdint>

#include "platform/com/hresult.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// Moves the content of `source` (the later part: a list, a table cell or a paragraph on the
/// next page) into `destination` (the earlier part). A continued list joins at the level where
/// the destination ends; a continued cell joins its first element to the destination's last.
/// The source itself stays in the tree: `*sourceEmptied` (may be null) tells whether it has no
/// kids left, and the caller removes it. Inner elements that the merge empties are removed here.
/// `crossesPage` says that a cell part starts with the rest of a paragraph cut at the page end;
/// only the dynamic route reads it. A failed marked-content move ends the merge with its result;
/// host errors pass to the caller's frame.
com::HRESULT MergeContinuedElement(TaggingContext& context, pdf::Element destination, pdf::Element source,
                                   uint8_t* sourceEmptied, bool crossesPage);

}  // namespace vlmx
