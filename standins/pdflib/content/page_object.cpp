#include "standins/pdflib/content/page_object.h"

namespace standins::pdflib {

std::string TextRun::Bytes() const {
  std::string bytes;
  for (const TextPiece& piece : pieces) bytes += piece.bytes;
  return bytes;
}

}  // namespace standins::pdflib
