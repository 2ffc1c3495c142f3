// Helpers that both marking drivers run before Word text is marked: one pane in the window, the
// hyperlink base for the link passes, locked reference fields, and the macro policy of documents
// that the conversion reopens.
#pragma once

#include <string>

namespace vlmx {

class CConversionContext;
class DocPrepContext;

/// Closes the special pane (notes, comments) of the document's active window when it shows more
/// than one pane.
void CloseSpecialPane(CConversionContext& context);

/// Reads the document's hyperlink base (built-in property 29) into the preparation context,
/// without one trailing "\" or "/"; empty when the document has none or Word refuses.
void ReadHyperlinkBase(CConversionContext& context);

/// The hyperlink base as stored: one trailing separator cut, unless it is the whole text.
std::u16string TrimHyperlinkBase(std::u16string base);

/// Locks the REF and STYLEREF fields of the main text, notes and (unless `skipTextFrames`) text
/// frames, so that marking does not change their results; with the NUMPAGES fix also updates and
/// locks NUMPAGES fields in text frames. Word's failures other than a missing story throw.
void PrepassStoryRanges(DocPrepContext& context, bool skipTextFrames);

/// Whether documents that the conversion reopens are opened with macros disabled: the DWORD
/// "DisableMacro" of the user's Word settings; true when it is missing.
bool IsDisableMacroSet();

}  // namespace vlmx
