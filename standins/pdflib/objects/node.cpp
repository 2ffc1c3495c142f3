#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

const std::string& StringValue::Bytes() const {
  static const std::string kEmpty;
  return bytes_ != nullptr ? *bytes_ : kEmpty;
}

}  // namespace standins::pdflib
