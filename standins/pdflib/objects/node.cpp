#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

const std::string& StringValue::Bytes() const {
  static const std::string kEmpty;
  return bytes_ != nullptr ? *bytes_ : kEmpty;
}

Kind Node::GetKind() const {
  switch (value.index()) {
    case 1:
      return Kind::kInteger;
    case 2:
      return Kind::kReal;
    case 3:
      return Kind::kBoolean;
    case 4:
      return Kind::kName;
    case 5:
      return Kind::kString;
    case 6:
      return Kind::kDictionary;
    case 7:
      return Kind::kArray;
    case 8:
      return Kind::kStream;
    default:
      return Kind::kNull;
  }
}

}  // namespace standins::pdflib
