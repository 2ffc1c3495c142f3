// The XMP packet of a document (the catalog's /Metadata stream), and the Info entries that are
// mirrored into it, as PDF/A asks.
#pragma once

#include <string>

namespace standins::pdflib {

class Document;

/// How an XMP property holds its value.
enum class XmpForm {
  kSimple,       // <ns:name>value</ns:name>
  kLanguageAlt,  // an rdf:Alt with one x-default item, as dc:title has
  kOrderedList,  // an rdf:Seq with one item, as dc:creator has
};

/// The packet's text; empty when the document has none.
std::string XmpPacketOf(Document& document);
/// Replaces the packet.
void SetXmpPacket(Document& document, const std::string& packet);
/// Sets one property, replacing the element it had; makes a packet when there is none.
void SetXmpProperty(Document& document, const std::string& namespaceUri, const std::string& prefix,
                    const std::string& name, const std::string& utf8Value, XmpForm form = XmpForm::kSimple);
/// Sets an Info entry (as a PDF text string) and mirrors it into the packet's matching property.
void SetInfoEntry(Document& document, const std::string& key, const std::u16string& value);

}  // namespace standins::pdflib
