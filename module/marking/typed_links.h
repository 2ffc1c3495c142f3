// The link records of the print route's marking: a CHyperlink per link marker, with its target,
// its paragraph (story type and index) and, for a target inside the document, its page and box;
// and the paragraph counts that number links in notes and linked text frames.
#pragma once

#include <cstdint>
#include <string>

#include "platform/word/forward.h"

namespace vlmx {

class DocPrepContext;

/// Appends a link record to the context's typed links; an empty target records nothing. For an
/// internal target the page and box come from the bookmark, or from the Selection where the
/// caller followed the link; Word's failures there leave the record as far as it got.
void RecordTextFrameLink(DocPrepContext& context, bool vertical, const std::u16string& target, bool external,
                         bool fragment, int32_t elementIndex, int32_t storyType, const word::Hyperlink* link);

/// Appends the record of an internal link whose place is not in the document: the link stays,
/// without a destination.
void RecordDanglingLink(DocPrepContext& context, bool vertical, const std::u16string& target, bool fragment,
                        int32_t elementIndex, int32_t storyType);

/// The zero-based paragraph of `position` counted from the start of `range`'s story; moves
/// `range` to run from 0 to the position. -1 when Word fails.
int32_t RangeParagraphIndexAt(DocPrepContext& context, const word::Range& range, int32_t position);

/// The paragraphs that stand, in Document.Shapes order, between the frames of a chain of linked
/// text frames, walking back from `current` (at 0-based `index`) through `frame`, the frame before
/// it. Word's failures end the count.
int32_t CountLinkedFrameParagraphs(DocPrepContext& context, word::Shape frame, int32_t index,
                                   word::Shape current);

}  // namespace vlmx
