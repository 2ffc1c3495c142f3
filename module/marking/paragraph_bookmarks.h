// Paragraph bookmark marking: a bookmark record for every paragraph whose style the add-in's
// bookmark settings name, with its destination read from Word's layout or left to a marker
// (style_bookmark_markers.h).
#pragma once

#include <cstdint>

namespace vlmx {

class DocPrepContext;

/// Empties the bookmark tables, then makes a record in PrimaryElementTable for every paragraph
/// of each style of the add-in's list that is processed: flagged styles by `flaggedStyleMode`
/// (0 none, 1 only inside tables, other values everywhere), unflagged ones with
/// `includeUnflaggedStyles`; then types the markers of the records whose destination is open.
/// A cancel sets g_nLastError to -2 and returns at once. Errors inside one style's search end
/// that style; others throw.
void MarkParagraphs(DocPrepContext& context, bool includeWordBookmarks, bool includeUnflaggedStyles,
                    int32_t flaggedStyleMode);

}  // namespace vlmx
