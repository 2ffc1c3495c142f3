// Fonts that came with pages from another document carry that document's subset: every glyph it
// showed, and a ToUnicode map of all their text. Before a save each such font is cut down to the
// glyphs that this document's pages show, so that a document split from another holds nothing of
// the pages it left behind.
#pragma once

#include <vector>

#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

class Document;

/// Notes the embedded composite fonts (Identity-H, with a font program) and the simple fonts
/// with a ToUnicode map in the resources of inserted pages and of the forms they draw.
void NoteInsertedFonts(Document& document, const std::vector<NodeId>& pages);
/// Subsets the program, widths and ToUnicode map of each noted composite font, and the
/// ToUnicode map of each noted simple font, to the codes that the document's pages, their forms
/// and their annotations' appearances show.
void TrimInsertedFonts(Document& document);

}  // namespace standins::pdflib
