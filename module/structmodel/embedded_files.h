// Files embedded in the output PDF: the EmbeddedFiles name tree and the associated files (AF).
#pragma once

#include <string>

#include "platform/pdf/handles.h"

namespace vlmx {

/// What to embed and how to describe it.
struct EmbeddedFile {
  std::u16string path;         ///< The file to read.
  std::u16string name;         ///< The name-tree key and the file specification's name.
  std::string mimeType;        ///< The stream's Subtype; empty gives an empty name.
  std::u16string description;  ///< The file specification's Desc.
  bool associatedA = false;    ///< PDF/A-3: list it in the catalog's AF too.
  bool associatedB = false;    ///< The dynamic view is made: list it in AF too.
};

/// Embeds a file: a file specification with its EmbeddedFile stream, keyed by name in the
/// EmbeddedFiles name tree (kept sorted) and, when either associated flag is set, first in AF.
/// A file that cannot be read inserts nothing. Host errors reach the caller's frame.
void EmbedFileInDocument(pdf::Document document, const EmbeddedFile& file);

/// EmbedFileInDocument with the name as the description when none is given.
void AttachFileToDocument(pdf::Document document, EmbeddedFile file);

/// Embeds a temporary copy of a source file under the source's own name (the text after its
/// last backslash), with no MIME type and no AF entry; the copy is deleted afterwards.
void EmbedSourceDocumentCopy(pdf::Document document, const std::u16string& sourcePath);

/// The file specification of a file, or the null object when it cannot be opened or sized.
pdf::Object CreateEmbeddedFileSpec(pdf::ObjDocument objects, pdf::HostPath path, pdf::FileSystem fileSystem,
                                   const EmbeddedFile& file);

/// The file specification dictionary with its stream, read from an open stream source.
pdf::Object BuildFileSpecDictionary(pdf::ObjDocument objects, pdf::HostStream source,
                                    const std::u16string& name, const std::u16string& description);

}  // namespace vlmx
