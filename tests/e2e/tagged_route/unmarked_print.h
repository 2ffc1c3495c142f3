// A print of a document by the engine alone, without the module: nothing marked, nothing tagged.
// What the marked conversion's lines are compared with.
#pragma once

#include <string>

namespace tagged_route {

/// Prints the .docx at `source` into the PDF at `pdf` (Linux paths); false when the engine fails.
bool PrintUnmarked(const std::string& source, const std::string& pdf);

/// The lines of text of each page, as poppler reads them.
std::string TextLines(const std::string& pdf);

}  // namespace tagged_route
