// Closing what the dynamic-view styler keeps open between elements: its list block and the line
// records of the page being collected.
#pragma once

#include "module/styling/dynamic_view_styler.h"

namespace vlmx {

class CTabSpaceTableHandler;
class TaggingContext;

/// The tab-space detection reads the lines as those of the styler's previous page.
inline constexpr int32_t kTabSpacePreviousPage = 0;
/// The tab-space detection reads the lines as those of the page it is given.
inline constexpr int32_t kTabSpaceGivenPage = 2;

/// Drops the styler's open list block, so that the next list starts a block of its own.
void DiscardPendingListRecord(CDynamicViewStyler& styler);

/// Empties the line records collected for the page; their room stays.
void ClearLineRecords(CDynamicViewStyler& styler);

/// Hands a copy of the line records collected for the page to the tab-space table detector, as
/// the lines of the styler's previous page (kTabSpacePreviousPage) or of `page` (any other mode).
/// The detector's failures pass to the caller.
void RunTabSpaceTableDetection(CTabSpaceTableHandler& handler, int32_t mode, const CDynamicViewStyler& styler,
                               int32_t page);

/// The tagging context's per-paragraph maps, as the element styling reads them.
ParagraphMaps TaggingParagraphMaps(const TaggingContext& context);

/// Styles `element` from Word's `paragraph` through the context's styler on the dynamic route;
/// `*advance` is cleared when the styling keeps the paragraph for the next element. What the
/// styling throws is reported and dropped: the walk goes on with `*advance` as it was left.
void StyleFromParagraph(TaggingContext& context, pdf::Element element, com::Dispatch& paragraph,
                        uint8_t* advance, StyleElementPlace place);

/// The same with a paragraph counter and maps of the caller's own instead of the context's.
void StyleFromParagraph(TaggingContext& context, pdf::Element element, com::Dispatch& paragraph,
                        uint8_t* advance, StyleElementPlace place, int32_t& counter,
                        const ParagraphMaps& maps);

}  // namespace vlmx
