// The print route's note references: each reference mark bracketed by "F" (footnote) or "D"
// (endnote) marker runs, and a note link per note that knows its reference's paragraph.
#pragma once

namespace vlmx {

class DocPrepContext;

/// Empties the context's note links and refills them, footnotes first, then endnotes: page, text
/// box, reference text and kind of every note, then the main-text paragraph of each reference as
/// the marked document counts it. A footnote whose text Word refuses is left out; a cancel sets
/// g_nLastError to -2 and ends the pass before any paragraph is numbered.
void MarkFootnoteEndnoteRefRuns(DocPrepContext& context);

}  // namespace vlmx
