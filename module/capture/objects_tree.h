// The objects tree of the print route: one section element per Word section under the printed
// PDF's structure tree root, the frame for the paragraph elements that the structure pass places.
#pragma once

#include "platform/word/forward.h"

namespace vlmx {

class DocPrepContext;

/// Makes sure the request's PDF has a structure tree root, then appends one "Sect" element per
/// Word section, in order, to the context's section list and as the last kid of the root, each
/// with its language and column layout; then attaches the document's drop caps to their
/// paragraphs and gives the paragraphs their lists, table cells, headings and notes
/// (PlaceParagraphElements, whose Word failures are swallowed). Word's and the library's other
/// errors pass to the caller.
void CreateObjsTree(DocPrepContext& context, const word::Document& document);

}  // namespace vlmx
