// The document's metadata: an XMP packet, and the output intent that PDF/A and PDF/X require.
#pragma once

#include <cstdint>
#include <string>

namespace standins::document {
class Document;
}  // namespace standins::document

namespace standins::engine {

class PdfObjects;

/// The XMP packet of a document: title, author, creating tool, producer and dates.
std::string XmpPacket(document::Document& source, const std::string& now);

/// Writes the XMP packet when the library offers the metadata table.
void WriteXmp(const PdfObjects& objects, document::Document& source);

/// Writes an sRGB output intent for a PDF/A (conformance 1..6) or PDF/X (7, 8) file.
void WriteOutputIntent(const PdfObjects& objects, int32_t conformance);

}  // namespace standins::engine
