// Reading back a Word 97-2003 document that this Word wrote, with the colours that a later edit
// of its character runs gave its text.
#pragma once

#include <filesystem>
#include <memory>

namespace standins::document {
class Document;
}

namespace standins::document::word97 {

/// Whether the file at `path` is a Word 97-2003 document that SaveWord97File wrote: a compound
/// file with a "WordDocument" stream and the document's package. Other compound files (another
/// program's .doc, an encrypted .docx) are not.
bool IsSavedWord97File(const std::filesystem::path& path);

/// Opens a Word 97-2003 document written by SaveWord97File: the document kept in its package
/// stream, with every character run's colour (sprmCCv) as the binary streams now give it. Throws
/// PackageError with a one-line reason when the file is not such a document, is encrypted, or
/// its text no longer matches the document.
std::unique_ptr<Document> OpenWord97File(const std::filesystem::path& path);

}  // namespace standins::document::word97
