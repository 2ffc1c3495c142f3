// Marker runs on laid-out lines: placed at their true position with no advance, so that nothing
// else on the line moves.
#pragma once

#include <cstdint>

#include "standins/layout/lines/inline_item.h"
#include "standins/layout/lines/line.h"

namespace standins::layout {

/// Puts the marker run `marker` (positions relative to the line's paragraph, style index
/// `style`) on `line`, cutting the text run it falls in at the nearest cluster boundary.
void PlaceMarker(Line& line, const InlineItem& marker, int32_t style);

/// Takes the marker runs that lie inside [start, end) off `line`.
void RemoveMarkers(Line& line, Position start, Position end);

/// Joins neighbouring text runs that a marker had cut, once their positions meet again.
void JoinCutRuns(Line& line);

}  // namespace standins::layout
