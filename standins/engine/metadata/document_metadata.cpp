/*
 * Builds an XMP packet from the document's title and creator, the tool's name and the current
 * time, and attaches it to the PDF. Text is converted to UTF-8 first and XML-escaped second, then
 * placed between fixed markup. The packet reaches the PDF through a temporary host text object.
 */
#include "standins/engine/metadata/document_metadata.h"

#include <ctime>
#include <vector>

#include "platform/pdf/base_extra.h"
#include "platform/pdf/doc_metadata.h"
#include "platform/pdf/pdf_obj.h"
#include "standins/common/xml_escape.h"
#include "standins/document/model/document.h"
#include "standins/engine/host/engine_tables.h"
#include "standins/engine/host/pdf_objects.h"

namespace standins::engine {
namespace {

/// The name of the tool in the metadata.
constexpr const char* kProducer = "Vellumix";

// Encodes by code point, with one to four bytes depending on its size: U+00E9 gives C3 A9 and
// U+20AC gives E2 82 AC.
std::string Utf8(const std::u16string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t c = text[i];
    // Joins a surrogate pair and steps past its second half: D83D DE00 becomes 0x1F600, written
    // below as F0 9F 98 80. The wider type of c is needed to hold it.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size())
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The time is taken in UTC, which the closing Z states. A four-digit year makes 20 characters,
// well within the buffer.
std::string Now() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return buffer;
}

}  // namespace

// The time is a parameter, so equal input gives an equal packet. The caller must pass it ready for
// XML, as it is inserted unescaped.
std::string XmpPacket(document::Document& source, const std::string& now) {
  const std::string title = standins::EscapeXml(Utf8(source.Core().title));
  const std::string author = standins::EscapeXml(Utf8(source.Core().creator));
  std::string xmp =
      "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
      "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
      "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
      "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
      " xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n";
  xmp += "<dc:format>application/pdf</dc:format>\n";
  // An empty title or author leaves out its whole element instead of writing a blank entry.
  if (!title.empty())
    xmp += "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">" + title + "</rdf:li></rdf:Alt></dc:title>\n";
  if (!author.empty()) xmp += "<dc:creator><rdf:Seq><rdf:li>" + author + "</rdf:li></rdf:Seq></dc:creator>\n";
  xmp += "<xmp:CreatorTool>" + std::string(kProducer) + "</xmp:CreatorTool>\n";
  // Both dates take the same value, since the PDF is created by this conversion.
  xmp += "<xmp:CreateDate>" + now + "</xmp:CreateDate>\n<xmp:ModifyDate>" + now + "</xmp:ModifyDate>\n";
  xmp += "<pdf:Producer>" + std::string(kProducer) + "</pdf:Producer>\n";
  xmp += "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"w\"?>";
  return xmp;
}

void WriteXmp(const PdfObjects& objects, document::Document& source) {
  // Both functions are optional in the host's tables; unless both are offered, the PDF gets no
  // packet from here.
  if (!Tables().Offers(pdf::DocMetadata::SetXmpPacket) || !Tables().Offers(pdf::BaseExtra::NewTextFromUtf8))
    return;
  const std::string packet = XmpPacket(source, Now());
  const pdf::HostText text = Tables().Call(pdf::BaseExtra::NewTextFromUtf8, packet.c_str());
  Tables().Call(pdf::DocMetadata::SetXmpPacket, objects.GetDocument(), text);
  // The host text is made here and must be released here, after the document has been given it.
  Tables().Call(pdf::BaseExtra::Destroy, text);
}

}  // namespace standins::engine
