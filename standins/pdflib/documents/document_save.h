// Writing a document to a file: through a temporary file in the same folder and a rename, so
// that a failed save leaves the old file whole, also when it is the file that was opened.
#pragma once

#include <optional>
#include <string>

#include "platform/pdf/security_record.h"

namespace standins::pdflib {

class Document;

/// How to write a file.
struct SaveOptions {
  bool linearize = false;
  /// Object streams where the version allows them (1.5 and later).
  bool objectStreams = true;
  /// The Standard handler's record of a secured document: the file is encrypted as it says.
  std::optional<pdf::StandardSecurityRecord> security;
};

/// Writes the document to `path` and makes that its path; raises kWriteFailed and leaves any
/// file at `path` as it was.
void SaveDocument(Document& document, const std::string& path, const SaveOptions& options);

}  // namespace standins::pdflib
