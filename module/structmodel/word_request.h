// What the objects-tree builders ask of the request's Word document as they walk it.
#pragma once

#include "platform/word/forward.h"

namespace vlmx {

/// Clears the undo list of the preparation context's document, as the builders do before each
/// cell on Word 9 and later; nothing without a context or document.
void ClearUndoOnWord9AndLater();

/// The Selection of the preparation context's document's active window.
word::Selection RequestDocumentSelection();

}  // namespace vlmx
