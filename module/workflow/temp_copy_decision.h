// Whether the print route colours a temporary Word 97-2003 copy of the document, and the check
// that makes it, with Word's hidden-text view kept as it was.
#pragma once

namespace vlmx {

class CConversionContext;
class DocPrepContext;

/// Clears the document's undo list (Word 2000 and later), then decides: a check needs tags, no
/// hidden text that would drop out, no subdocuments, no raised or lowered equation text, no
/// template, no plain reference field in a Word 97-2003 file and, for a Word XML file under Word
/// 2007 or later, no manual page or section break (the Selection is left at the start).
bool ShouldCheckTempDocCopy(CConversionContext& context, DocPrepContext& docPrep);

/// Runs the check in mode 0, then in mode 1 when asked; the view's hidden-text setting is put
/// back when the check changed it.
void RunTempDocCopyCheck(CConversionContext& context, DocPrepContext& docPrep);

}  // namespace vlmx
