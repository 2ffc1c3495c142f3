// Paragraph numbers of character positions, and the paragraphs that a Find on the Selection
// hits: the complex-script text that the capture flags after the print.
#pragma once

#include <cstdint>

#include "platform/word/forward.h"

namespace vlmx {

class DocPrepContext;

/// The zero-based index of the main-text paragraph that holds `position`, or -1 when Word fails
/// (the cache then keeps its entry). A position at or after the cached one counts only the
/// paragraphs since it; `atParagraphStart` says the position opens its paragraph.
int32_t ParagraphIndexAt(DocPrepContext& context, int32_t position, bool atParagraphStart);

/// Repeats the Find that the caller set up on the Selection and appends the paragraph index of
/// each hit to the context's Find hits, one hit per paragraph. A cancel sets g_nLastError to -2;
/// Word's failures throw com::Error.
void RecordFindHits(DocPrepContext& context, const word::Selection& selection);

}  // namespace vlmx
