// The colour and paragraph-structure pass after the first print: every paragraph of the main
// text, the footnotes, the endnotes and the text frames gets its paragraph element and colour id
// (written into Word as the paragraph's font colour for the second print), in the element table
// of its story, with its inline elements under it.
#pragma once

namespace vlmx {

class DocPrepContext;

/// Walks the four stories in the order main text, footnotes, endnotes, text frames. Returns
/// false when the user cancelled (g_nLastError -2) or a paragraph could not be obtained
/// (g_nLastError -1); Word's other failures outside the steps that pass over them throw.
bool ColorAndPopulateParagraphStructure(DocPrepContext& context);

}  // namespace vlmx
