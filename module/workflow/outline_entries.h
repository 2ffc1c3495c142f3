// The outline-entry list: the marked elements in document order with levels that never jump by
// more than one step, as the bookmark writer takes them.
#pragma once

#include <cstdint>

#include "module/marking/marked_element.h"

namespace vlmx {

/// The entries of the next bookmark pass; owns its records.
extern MarkedElementList OutlineEntryList;

/// Paragraph elements found in PrimaryElementTable at the start of the last build, and how many
/// of them were taken into the list.
extern int32_t g_nOutlineParagraphsFound;
extern int32_t g_nOutlineParagraphsTaken;

/// Refills OutlineEntryList from the two element tables and empties both: paragraph elements
/// by paragraph index with levels that step down by at most one, then the object elements
/// sorted by their ordering key. Always true.
bool CollectBookmarkElementNames();

}  // namespace vlmx
