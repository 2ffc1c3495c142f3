// The print route's hyperlink marking of one story: "H" marker runs at the start and end of each
// text hyperlink and at the start of each further paragraph it spans, and a link record for each
// start marker, numbered by paragraph within the story.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/word/forward.h"

namespace vlmx {

class DocPrepContext;

/// The address given to hyperlinks nested in another one's range, so that they are passed over.
inline constexpr std::u16string_view kPlaceholderLinkAddress = u"https://nested-link.invalid/";

/// Marks the text hyperlinks of `storyRange` that the link options admit; `shapeIndex` is the
/// 0-based index in Document.Shapes of a text frame's shape (-1 for other stories). A cancel sets
/// g_nLastError to -2; Word's failures outside the guarded reads throw com::Error.
void MarkHyperlinkRuns(DocPrepContext& context, const word::Range& storyRange, int32_t shapeIndex);

/// Starts the paragraph numbering of text frames afresh, at the start of each preparation.
void ResetTextFrameParagraphBases();

}  // namespace vlmx
