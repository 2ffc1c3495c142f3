// Whether a document says that it conforms to PDF/A, as its XMP packet's pdfaid:part does.
#pragma once

namespace standins::pdflib {

class Document;

/// True when the document's XMP packet declares a PDF/A part, as an element or an attribute.
bool ClaimsPdfA(Document& document);

}  // namespace standins::pdflib
