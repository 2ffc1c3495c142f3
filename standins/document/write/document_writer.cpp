#include "standins/document/write/document_writer.h"

#include <stdexcept>

namespace standins::document {

std::string WriteDocument(Document&) { throw std::runtime_error("not yet"); }

}  // namespace standins::document
