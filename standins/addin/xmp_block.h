// The XMP the add-in adds to a PDF's metadata: the extension schemas that PDF/A asks for.
#pragma once

#include <string>

namespace standins::addin {

/// An rdf:Description declaring the pdfaExtension schemas of the properties the module writes
/// outside the PDF/A core (the PDF/UA identification among them); it goes before "</rdf:RDF>".
std::u16string PdfaExtensionSchemas();

}  // namespace standins::addin
