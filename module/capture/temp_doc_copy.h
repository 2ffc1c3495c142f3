// The check of a temporary Word 97-2003 copy of the document: the copy is coloured paragraph by
// paragraph without Word and kept when it counts as many main-text paragraphs as Word does.
#pragma once

#include <cstdint>

namespace vlmx {

class DocPrepContext;
struct ConversionSettings;

/// The View.Type that the engine route's view capture last recorded in this process; 0 until it
/// has run.
extern int32_t g_nSavedViewType;

/// Whether hidden text would drop out of the print: Word prints no hidden text and a Find for
/// hidden formatting meets a cell mark (U+0007). The range's IncludeHiddenText is put back.
bool HasHiddenText(DocPrepContext& context);

/// Makes a Word 97-2003 copy of the document in the temporary folder and colours it. A kept,
/// patched copy leaves its path in the request's temporary-copy path; every failed check leaves
/// that path empty and deletes the copy. False asks for a second call with `mode` 1 (the stored
/// file was no Word 97-2003 file); true in every other outcome. A save-as copy that Word refuses
/// is a failed check. Word's failures to give the document's name and format pass on.
bool CheckTempDocCopy(DocPrepContext& context, bool mode);

/// Whether `colour` is not the id that follows the document's last main-text paragraph.
bool MainStoryColorMismatch(const DocPrepContext& context, uint32_t colour);

/// Whether the view type last recorded was print layout.
bool IsSavedViewPrintView();

/// Deletes the kept copy that the settings name, if any, and forgets its path: the copy serves
/// one request only.
void DeleteTempDocCopy(ConversionSettings& settings);

}  // namespace vlmx
