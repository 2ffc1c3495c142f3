// Helpers that both marking drivers run before Word text is marked: one pane in the window, the
// hyperlink base for the link passes and locked reference fields. (The macro policy of reopened
// documents, IsDisableMacroSet, is the workflow's: module/workflow/macro_policy.h.)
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

}  // namespace vlmx
