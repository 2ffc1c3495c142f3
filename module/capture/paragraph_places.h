// The place of each captured paragraph in the structure: the list, table cell or note that
// holds it, and its heading level.
#pragma once

namespace word {
class Document;
}

namespace vlmx {

class DocPrepContext;

/// After the objects tree: list paragraphs of the main text become "LI" elements of "L"
/// elements, paragraphs of table cells go under the "TD" or "TH" of their cell, headings become
/// "H1" to "H6" (the body of a list item that is also a heading); and every footnote and endnote
/// becomes one "Footnote" or "Endnote" element holding its paragraphs. A paragraph that an
/// earlier step gave a parent keeps it. A Word failure on one paragraph leaves that paragraph
/// where it is and the walk goes on; failing to reach the stories throws com::Error.
void PlaceParagraphElements(DocPrepContext& context, const word::Document& document);

}  // namespace vlmx
