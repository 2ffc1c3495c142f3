// Writing a document back as a package.
#pragma once

#include <string>

namespace standins::document {

class Document;

/// The package of the document as it is now: the parts the model writes, made anew from the model
/// (with what it does not read copied back), and every other part as it was read.
std::string WriteDocument(Document& document);

}  // namespace standins::document
