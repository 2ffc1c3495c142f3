// The top and bottom margin bands of a printed page, where the print route looks for headers and
// footers: the Word section's margins measured from the page's edges. On a landscape section,
// printed turned, the top band is the strip at the left edge and the bottom band the one at the
// right edge.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

struct PageTagRecord;
struct TextRunInfo;

/// Whether the whole content element lies within the top margin band.
bool IsElementInTopMargin(const PageTagRecord& record, pdf::ContentObject element);
/// Whether the whole content element lies within the bottom margin band.
bool IsElementInBottomMargin(const PageTagRecord& record, pdf::ContentObject element);

/// Whether a run lies in the top band: on a portrait page its bottom-left corner at least 3
/// points inside it.
bool IsRunInTopMargin(const PageTagRecord& record, const TextRunInfo& run);
/// Whether a run lies in the bottom band: on a portrait page its top-left corner on or below the
/// margin line.
bool IsRunInBottomMargin(const PageTagRecord& record, const TextRunInfo& run);

}  // namespace vlmx
