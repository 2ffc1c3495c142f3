// Reading a package into a document.
#pragma once

namespace standins::document {

class Document;
class PartStore;

/// Fills `document` from the package's parts. Throws PackageError when the main part cannot be read;
/// any other damaged part is passed over.
void ReadDocument(Document& document, PartStore& parts);

}  // namespace standins::document
