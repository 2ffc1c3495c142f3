// The language that the catalog names for the whole PDF, from the document's own text.
#pragma once

namespace standins::document {
class Document;
}  // namespace standins::document

namespace standins::engine {

class PdfObjects;

/// Puts /Lang into the catalog: the language of the first run of the main text that names one,
/// else the document's default; nothing when the document names none. A caller that knows the
/// language better may replace it.
void WriteDocumentLanguage(const PdfObjects& objects, const document::Document& source);

}  // namespace standins::engine
