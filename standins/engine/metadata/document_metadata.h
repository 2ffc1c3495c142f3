// The document's metadata: its XMP packet.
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

}  // namespace standins::engine
