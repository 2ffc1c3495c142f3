// Saving a document as a Word 97-2003 binary file.
#pragma once

#include <filesystem>

#include "standins/document/word97/word97_streams.h"

namespace standins::document {
class Document;
}

namespace standins::document::word97 {

/// Writes the streams as a compound file at `path`, replacing it. Throws PackageError with
/// a one-line reason when the file cannot be written.
void WriteWord97File(const std::filesystem::path& path, const Word97Streams& streams);

/// Writes the document's main text, footnotes and endnotes, its paragraphs and the character
/// runs with their colours, bold, italic and size, as a Word 97-2003 document at `path`, with
/// the document's .docx package in a stream of its own. A document with text boxes is refused
/// with PackageError.
void SaveWord97File(Document& document, const std::filesystem::path& path);

}  // namespace standins::document::word97
