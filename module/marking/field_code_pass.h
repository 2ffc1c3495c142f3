// The print route's field-code pass: equation markers, and the link records and "X" markers of
// cross-reference fields and table-of-contents entries of the main text.
#pragma once

namespace vlmx {

class DocPrepContext;

/// Walks the main text's fields twice: the first sweep marks EQ fields and measures and marks
/// the bookmarks of cross-references and TOC entries, the second numbers their paragraphs. Notes
/// in the request whether a REF field is plain, also looking into the text-frame stories. A
/// cancel sets g_nLastError to -2; Word's failures throw com::Error. Screen updating is left
/// off for the caller to restore.
void MarkFieldCodes(DocPrepContext& context);

}  // namespace vlmx
