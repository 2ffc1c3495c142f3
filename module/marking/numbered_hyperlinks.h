// The link-only marking of hyperlinks (tagging off): a link element per text hyperlink in the
// context's hyperlink list and a "<n>H" marker run at the start of its text, n its index.
#pragma once

#include "platform/word/forward.h"

namespace vlmx {

class DocPrepContext;

/// Marks the hyperlinks of the main text (of the user's selection in marking mode 2) when the
/// hyperlink option is on, then switches screen updating on. Word's failures outside the guarded
/// reads throw com::Error.
void MarkHyperlinks(DocPrepContext& context);

/// Makes an element and a marker for each text hyperlink of `hyperlinks` that has a target and a
/// display text. Links inside the document get their page and box; one whose page lies outside
/// the page range is dropped.
void MarkHyperlinksInRange(DocPrepContext& context, const word::Hyperlinks& hyperlinks);

/// Empties the hyperlink list and marks the hyperlinks of every text frame, which take the first
/// numbers, when the hyperlink option is on.
void MarkTextFrameHyperlinks(DocPrepContext& context);

}  // namespace vlmx
