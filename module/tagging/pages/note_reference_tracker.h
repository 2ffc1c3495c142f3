// Footnote and endnote references: a "F" marker starts one, and the runs of its mark text are
// counted and measured until the whole mark has been seen.
#pragma once

#include <cstdint>

#include "platform/pdf/fixed.h"

namespace vlmx {

class CCallbackHandler;
struct PageTaggingState;

/// A run this long or longer that does not fit the open mark is ordinary text, not its end.
inline constexpr int32_t kLongRunCharacters = 5;

/// Starts reference n: opens its "Link" under the innermost element and adds its link-area
/// record; a number that names no note link restarts the open reference, if any.
void StartNoteReference(CCallbackHandler& listener, PageTaggingState& state, int32_t number);

/// Counts a run of `characters` characters with the quadrilateral `quad` towards the open
/// reference. True when the run completed it.
bool CountNoteReferenceRun(CCallbackHandler& listener, PageTaggingState& state, int32_t characters,
                           const pdf::FixedQuad& quad);

}  // namespace vlmx
