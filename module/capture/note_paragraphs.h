// The paragraphs of each footnote and endnote under one note element.
#pragma once

namespace word {
class Document;
}

namespace vlmx {

class DocPrepContext;

/// Makes one "Footnote" element per footnote and one "Endnote" element per endnote that holds
/// captured paragraphs, owned by the context, and makes it the parent of those paragraphs.
void GroupNoteParagraphs(DocPrepContext& context, const word::Document& document);

}  // namespace vlmx
