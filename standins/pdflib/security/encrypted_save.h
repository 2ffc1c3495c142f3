// Saving a document with password security: the plain file is written where no one else can
// read it, then written encrypted beside the target and renamed over it, so that a failure
// leaves the target as it was and no plain copy behind.
#pragma once

#include <string>

#include "platform/pdf/security_record.h"

namespace standins::pdflib {

class Document;
struct SaveOptions;

/// Saves the document to `path`, encrypted as the record says; raises kWriteFailed (or the
/// save's own error) and leaves any file at `path` untouched on failure.
void SaveEncrypted(Document& document, const std::string& path, const SaveOptions& options,
                   const pdf::StandardSecurityRecord& record);

}  // namespace standins::pdflib
