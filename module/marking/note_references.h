// Footnote and endnote reference marking: a note-link record per reference mark of the main
// text and a "%dF" marker run before the mark that carries the record's number.
#pragma once

#include <cstdint>

namespace vlmx {

class DocPrepContext;

/// Empties the context's note links and refills them, footnotes first, then endnotes, each in
/// document order, with the note's page, text box, reference text and kind; types "<n>F" before
/// each reference mark, n the record's position. Notes outside the converted page range are left
/// out. Endnote pages are estimated from the vertical positions of their texts, the count of page
/// breaks starting afresh for each section's endnotes. A cancel sets g_nLastError to -2.
void MarkFootnoteEndnoteRefs(DocPrepContext& context);

/// Endnotes.Location: the notes close each section, or the document.
inline constexpr int32_t kEndnotesAtSectionEnd = 0;
inline constexpr int32_t kEndnotesAtDocumentEnd = 1;

}  // namespace vlmx
