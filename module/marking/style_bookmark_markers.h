// The markers of style bookmarks: the "<n>B" text typed where a style bookmark's destination is
// still open, so that the printed page shows where it lies.
#pragma once

#include <cstdint>
#include <string>

#include "platform/word/forward.h"

namespace vlmx {

class DocPrepContext;

/// Gives every style-bookmark record whose destination is open its "<n>B" marker at its
/// ordering position, last record first; where no marker can go (an equation, no visible
/// text), reads the destination from Word's layout instead.
void PlaceStyleBookmarkMarkers(DocPrepContext& context, const word::Selection& selection);

/// The text of a bookmark marker: the element number followed by "B".
std::u16string BookmarkMarkerText(int64_t elementNumber);

}  // namespace vlmx
