/*
 * Throws the library's error with a message such as "pdflib error 2 in unknown style".
 */
#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {

void Raise(ErrorCode code, std::string_view where) {
  throw HostError(code,
                  "pdflib error " + std::to_string(static_cast<int32_t>(code)) + " in " + std::string(where));
}

}  // namespace standins::pdflib
