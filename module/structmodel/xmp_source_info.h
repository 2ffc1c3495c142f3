// The source document's modification time and two of its properties in the PDF's metadata.
#pragma once

namespace vlmx {

class CConversionContext;

/// With the document-information switch on and no PDF/A: writes Info "SourceModified" (the
/// source file's modification time, UTC) and the XMP properties xmpMM:subject (Word's
/// headline property) and photoshop:headline (Word's subject), each only when not empty.
void WriteXmpSourceInfo(CConversionContext& context);

}  // namespace vlmx
