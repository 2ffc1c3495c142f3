// Writing the parts that edits added: the parts themselves, their content types and the main
// part's relationships to them.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace standins::document {

class Document;

/// Adds the added parts, the content types and the main part's relationships to `made` (by
/// lower-cased part name); names of parts the package did not hold go to `newNames`.
void WritePackageAdditions(Document& document, std::map<std::string, std::string>& made,
                           std::vector<std::string>& newNames);

}  // namespace standins::document
