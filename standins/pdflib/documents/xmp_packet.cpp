/*
 * Keeps a document's Info dictionary and its XMP metadata in step. SetInfoEntry stores the Info
 * value, looks up the matching XMP property and passes the value on to SetXmpProperty. That reads
 * the current packet from the catalog, edits it as plain text without an XML parser, and stores
 * the result whole as a new metadata stream. Nothing about a document is cached between calls, so
 * each change starts from what the catalog holds.
 */
#include "standins/pdflib/documents/xmp_packet.h"

#include <map>

#include "platform/win/text.h"
#include "standins/common/xml_escape.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/objects/stream_decoding.h"

namespace standins::pdflib {
namespace {

// The begin attribute holds the UTF-8 byte order mark, which tells a packet scanner the encoding.
constexpr const char* kPacketStart = "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n";
// The value w marks the packet as one that may be edited in place.
constexpr const char* kPacketEnd = "<?xpacket end=\"w\"?>";
constexpr const char* kRdfOpen =
    "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n<rdf:RDF "
    "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n";
constexpr const char* kRdfClose = "</rdf:RDF>\n</x:xmpmeta>\n";

/// Where each Info entry goes in XMP.
struct InfoMirror {
  const char* uri;
  const char* prefix;
  const char* name;
  XmpForm form;
};

// Keys are matched exactly, case included; an Info key that is not listed here has no XMP
// counterpart.
const std::map<std::string, InfoMirror>& InfoMirrors() {
  static const std::map<std::string, InfoMirror> mirrors = {
      {"Title", {"http://purl.org/dc/elements/1.1/", "dc", "title", XmpForm::kLanguageAlt}},
      {"Author", {"http://purl.org/dc/elements/1.1/", "dc", "creator", XmpForm::kOrderedList}},
      {"Subject", {"http://purl.org/dc/elements/1.1/", "dc", "description", XmpForm::kLanguageAlt}},
      {"Keywords", {"http://ns.adobe.com/pdf/1.3/", "pdf", "Keywords", XmpForm::kSimple}},
      {"Producer", {"http://ns.adobe.com/pdf/1.3/", "pdf", "Producer", XmpForm::kSimple}},
      {"Creator", {"http://ns.adobe.com/xap/1.0/", "xmp", "CreatorTool", XmpForm::kSimple}},
      {"CreationDate", {"http://ns.adobe.com/xap/1.0/", "xmp", "CreateDate", XmpForm::kSimple}},
      {"ModDate", {"http://ns.adobe.com/xap/1.0/", "xmp", "ModifyDate", XmpForm::kSimple}},
  };
  return mirrors;
}

// Only the value is escaped. The qualified name goes in as given, so it must already be a valid
// XML name with its prefix.
std::string ElementOf(const std::string& qualified, const std::string& value, XmpForm form) {
  const std::string escaped = standins::EscapeXml(value);
  switch (form) {
    case XmpForm::kLanguageAlt:
      return "<" + qualified + "><rdf:Alt><rdf:li xml:lang=\"x-default\">" + escaped +
             "</rdf:li></rdf:Alt></" + qualified + ">";
    case XmpForm::kOrderedList:
      return "<" + qualified + "><rdf:Seq><rdf:li>" + escaped + "</rdf:li></rdf:Seq></" + qualified + ">";
    // The plain form is built after the switch, so every path returns an element.
    case XmpForm::kSimple:
      break;
  }
  return "<" + qualified + ">" + escaped + "</" + qualified + ">";
}

/// Removes every element named `qualified` (with its content, or self-closed) from a packet.
void RemoveElement(std::string& packet, const std::string& qualified) {
  for (size_t start = packet.find("<" + qualified); start != std::string::npos;
       start = packet.find("<" + qualified, start)) {
    const char after =
        start + qualified.size() + 1 < packet.size() ? packet[start + qualified.size() + 1] : '\0';
    // The search also hits longer names that begin the same way: looking for dc:title would stop
    // at dc:titles. Only a name that ends here counts; otherwise the search moves on past it.
    if (after != '>' && after != ' ' && after != '/') {
      start += qualified.size() + 1;
      continue;
    }
    const size_t tagEnd = packet.find('>', start);
    // An element that is cut off, here or at the missing closing tag below, ends the removal and
    // leaves the rest of the packet as it was.
    if (tagEnd == std::string::npos) return;
    size_t end = tagEnd + 1;
    if (packet[tagEnd - 1] != '/') {
      const size_t close = packet.find("</" + qualified + ">", tagEnd);
      if (close == std::string::npos) return;
      // The 3 counts the closing tag's two opening characters and its final bracket: for dc:title
      // that is 8 + 3 = 11 characters.
      end = close + qualified.size() + 3;
    }
    // The start stays where it is, because the text after the element has now moved there and may
    // begin with another match.
    packet.erase(start, end - start);
  }
}

std::string EmptyPacket() { return std::string(kPacketStart) + kRdfOpen + kRdfClose + kPacketEnd; }

/// D:YYYYMMDDHHmmSS+HH'mm' as XMP's YYYY-MM-DDTHH:mm:SS+HH:mm.
std::string XmpDate(const std::string& date) {
  std::string digits = date.rfind("D:", 0) == 0 ? date.substr(2) : date;
  // Without the full 14 digits down to the seconds, the date is returned unchanged, prefix
  // included.
  if (digits.size() < 14) return date;
  std::string out = digits.substr(0, 4) + "-" + digits.substr(4, 2) + "-" + digits.substr(6, 2) + "T" +
                    digits.substr(8, 2) + ":" + digits.substr(10, 2) + ":" + digits.substr(12, 2);
  const std::string zone = digits.substr(14);
  if (zone.rfind("Z", 0) == 0) return out + "Z";
  // D:20240131120000+01'00' becomes 2024-01-31T12:00:00+01:00. The apostrophe at position 3 is
  // skipped, and a zone of hours alone, such as +01, gets 00 minutes. With no zone the time is
  // written without one.
  if (zone.size() >= 3 && (zone[0] == '+' || zone[0] == '-')) {
    out += zone.substr(0, 3) + ":" + (zone.size() >= 6 ? zone.substr(4, 2) : "00");
  }
  return out;
}

// ASCII text, the empty text included, is kept as single bytes. Anything else becomes big-endian
// UTF-16 after the mark FE FF, so a lone U+00E9 gives FE FF 00 E9.
std::string PdfTextString(const std::u16string& text) {
  bool ascii = true;
  for (char16_t c : text) ascii = ascii && c < 0x80;
  if (ascii) return std::string(text.begin(), text.end());
  std::string bytes = "\xFE\xFF";
  for (char16_t c : text) {
    bytes.push_back(static_cast<char>(c >> 8));
    bytes.push_back(static_cast<char>(c & 0xFF));
  }
  return bytes;
}

}  // namespace

std::string XmpPacketOf(Document& document) {
  ObjectStore& objects = document.Objects();
  const NodeId metadata = objects.Get(document.Catalog(), "Metadata");
  return objects.KindOf(metadata) == Kind::kStream ? DecodedData(objects, metadata) : std::string();
}

void SetXmpPacket(Document& document, const std::string& packet) {
  ObjectStore& objects = document.Objects();
  const NodeId stream = objects.NewStream(packet);
  // PDF requires a stream to be an indirect object, so the catalog can only refer to it.
  objects.MakeIndirect(stream);
  objects.Put(stream, "Type", objects.NewName("Metadata"));
  objects.Put(stream, "Subtype", objects.NewName("XML"));
  objects.Put(document.Catalog(), "Metadata", stream);
}

void SetXmpProperty(Document& document, const std::string& namespaceUri, const std::string& prefix,
                    const std::string& name, const std::string& utf8Value, XmpForm form) {
  std::string packet = XmpPacketOf(document);
  // A packet without the closing RDF tag, the empty one included, is replaced by a fresh one,
  // since the insertion below needs that tag as its anchor.
  if (packet.find("</rdf:RDF>") == std::string::npos) packet = EmptyPacket();
  const std::string qualified = prefix + ":" + name;
  RemoveElement(packet, qualified);
  // The new description declares the prefix itself, so the property does not depend on
  // declarations elsewhere in the packet.
  const std::string description = "<rdf:Description rdf:about=\"\" xmlns:" + prefix + "=\"" +
                                  standins::EscapeXml(namespaceUri) + "\">" +
                                  ElementOf(qualified, utf8Value, form) + "</rdf:Description>\n";
  packet.insert(packet.find("</rdf:RDF>"), description);
  SetXmpPacket(document, packet);
}

void SetInfoEntry(Document& document, const std::string& key, const std::u16string& value) {
  ObjectStore& objects = document.Objects();
  NodeId info = objects.Get(document.Trailer(), "Info");
  // A missing Info entry, or one of another type, is replaced by a new dictionary.
  if (objects.KindOf(info) != Kind::kDictionary) {
    info = objects.NewDictionary();
    objects.MakeIndirect(info);
    objects.Put(document.Trailer(), "Info", info);
  }
  objects.Put(info, key, objects.NewString(PdfTextString(value)));
  const auto mirror = InfoMirrors().find(key);
  if (mirror == InfoMirrors().end()) return;
  std::string utf8 = win::Utf16ToUtf8(value);
  // Only the XMP copy of a date is converted; the Info entry above keeps the PDF form.
  if (key == "CreationDate" || key == "ModDate") utf8 = XmpDate(utf8);
  SetXmpProperty(document, mirror->second.uri, mirror->second.prefix, mirror->second.name, utf8,
                 mirror->second.form);
}

}  // namespace standins::pdflib
