// Word's filtered-HTML export of a document: one div per section holding its paragraphs and
// tables, with the table, row and cell formatting as HTML attributes and inline styles.
#pragma once

#include <string>

namespace standins::document {
class Document;
}

namespace standins::word {

/// The document as Word writes it in its filtered-HTML format (no pictures, no comments).
std::string FilteredHtml(const document::Document& model);

}  // namespace standins::word
