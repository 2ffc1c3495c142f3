// The formatting-run loop: every run of text that a Find finds (superscript, underlined, ...)
// is bracketed by two marker runs of one kind code.
#pragma once

#include <string_view>

#include "platform/word/forward.h"

namespace vlmx {

class DocPrepContext;

/// Repeats the search that the caller set up on the Selection's Find from the start of the story
/// and brackets every hit with marker runs of `kindCode` ("U" carries the underline colour, "O"
/// the paragraph's colour id on the print route and the text colour on the engine route). Screen
/// updating is off meanwhile and put back on every way out. A cancel sets g_nLastError to -2.
void MarkRangeRuns(DocPrepContext& context, const word::Selection& selection, std::u16string_view kindCode,
                   bool skipHeadings);

/// The same loop for underlined text: "U" runs in the underline's colour, hits in TOC styles left
/// alone, no progress poll; the caller switches screen updating off.
void MarkUnderlineRuns(DocPrepContext& context, const word::Selection& selection, bool skipHeadings);

/// Moves the Selection's start past its leading characters below the space (first past up to
/// `repeat` empty reads); true when a character above the space follows.
bool SkipLeadingControlChars(DocPrepContext& context, const word::Selection& selection, int32_t repeat);

}  // namespace vlmx

namespace vlmx {

/// Whether the Selection holds a character above the space, its start moved past leading control
/// characters (after up to `retries` empty reads): the same walk as SkipLeadingControlChars.
inline bool SelectionHasVisibleText(DocPrepContext& context, const word::Selection& selection,
                                    int32_t retries) {
  return SkipLeadingControlChars(context, selection, retries);
}

}  // namespace vlmx
