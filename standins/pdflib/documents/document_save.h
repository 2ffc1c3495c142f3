// Writing a document to a file: through a temporary file in the same folder and a rename, so
// that a failed save leaves the old file whole, also when it is the file that was opened.
#pragma once

#include <optional>
#include <string>

#include "platform/pdf/security_record.h"

namespace standins::pdflib {

class Document;

/// Password security of a saved file; AES-256 from version 1.7 on, AES-128 below.
struct SaveEncryption {
  std::string userPassword;
  std::string ownerPassword;
  bool allowPrint = true;
  bool allowHighQualityPrint = true;
  bool allowModify = true;
  bool allowCopy = true;
  bool allowAnnotate = true;
  bool allowFillForms = true;
  bool allowAccessibility = true;
  bool allowAssemble = true;
};

/// How to write a file.
struct SaveOptions {
  bool linearize = false;
  /// Object streams where the version allows them (1.5 and later).
  bool objectStreams = true;
  std::optional<SaveEncryption> encryption;
  /// The Standard handler's record of a document secured through the tables; when set, it
  /// decides the encryption in place of `encryption`.
  std::optional<pdf::StandardSecurityRecord> standardSecurity;
};

/// Writes the document to `path` and makes that its path; raises kWriteFailed and leaves any
/// file at `path` as it was.
void SaveDocument(Document& document, const std::string& path, const SaveOptions& options);

}  // namespace standins::pdflib
