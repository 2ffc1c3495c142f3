/*
 * Searches the XMP packet's text for either spelling without parsing the XML, so an empty packet
 * claims nothing.
 */
#include "standins/pdflib/documents/pdfa_claim.h"

#include <string>

#include "standins/pdflib/documents/xmp_packet.h"

namespace standins::pdflib {

bool ClaimsPdfA(Document& document) {
  const std::string packet = XmpPacketOf(document);
  return packet.find("<pdfaid:part>") != std::string::npos ||
         packet.find("pdfaid:part=") != std::string::npos;
}

}  // namespace standins::pdflib
