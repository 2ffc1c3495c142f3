// Marker runs around text in a character style (or the character half of a linked style), which
// becomes a "CharStyle" inline element.
#pragma once

#include <string_view>

#include "platform/word/forward.h"

namespace vlmx {

class DocPrepContext;

/// Brackets every run of each style of the context's style list in the story of `storyRange`
/// with "T" markers (with `numbered`, the style's position in the list before it: "2T"). The
/// search starts at the start of the Selection's story when `fromRange` is 0, else at the start
/// of `storyRange`. On the print route the run's paragraph gets the character-style bit in its
/// ID; the engine route keeps the ID, which holds the paragraph's locator. A style whose search
/// cannot be set up is passed over; a cancel sets g_nLastError to -2.
void MarkCharacterStyleRuns(DocPrepContext& context, word::Selection& selection, std::u16string_view kindCode,
                            int32_t fromRange, const word::Range& storyRange, bool numbered,
                            bool skipHeadings);

}  // namespace vlmx
