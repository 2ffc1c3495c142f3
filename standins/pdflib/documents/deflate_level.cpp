#include "standins/pdflib/documents/deflate_level.h"

#include "standins/pdflib/documents/qpdf_headers.h"

#include <qpdf/Pl_Flate.hh>

namespace standins::pdflib {

void UseLibraryDeflateLevel() {
  // A function static is set exactly once, and before any caller goes on to compress.
  static const bool set = [] {
    Pl_Flate::setCompressionLevel(kDeflateLevel);
    return true;
  }();
  static_cast<void>(set);
}

}  // namespace standins::pdflib
