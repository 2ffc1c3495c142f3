// The paragraphs of text-box tables under their cells.
#pragma once

namespace vlmx {

class CElementTable;
class DocPrepContext;

/// After the floating shapes have built their tables: every captured text-box paragraph that
/// lies in a cell of one of them, and has no parent yet, gets that cell as its parent, so that
/// the table's rows and cells reach the structure tree through the text box's element.
void PlaceTextBoxCellParagraphs(DocPrepContext& context, const CElementTable& frameTable);

}  // namespace vlmx
