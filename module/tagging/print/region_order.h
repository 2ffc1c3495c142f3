// The reading-order pass of a printed page: the page's top-level objects are grouped into
// regions by the element that owns them, trailing floating regions are merged into the region
// they touch, and the regions are put in reading order before the content is written back.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

struct PageTagRecord;

/// Rewrites the page content in region order and writes it to the page. Nothing happens on a
/// page with both footer graphics and printing artifacts, or without content. A host error ends
/// the pass without writing the content back; the regions are freed on every path.
void OrderPageRegions(PageTagRecord& record);

/// The element that owns a marked-content container as a region: its nearest text box or frame,
/// else its outermost table, else its outermost paragraph-like ancestor (a paragraph type, "LI",
/// "TD", "TOCI", "TOFI"), else its own element; the null object when it has none. A host error
/// in the lookup leaves what was found so far.
pdf::Element& FindRegionOwner(const PageTagRecord& record, pdf::Element& out, pdf::ContentObject container);

/// Whether the role map of the tagged document maps the type to "P" or "H1" ... "H6".
bool IsRoleMappedParagraphType(const PageTagRecord& record, const char* typeName);

/// On a single-column page: from the last region back, each floating region (a shape, text box,
/// frame or untagged region) goes into the nearest earlier floating region whose box it meets.
void MergeTrailingFloatingRegions(PageTagRecord& record);

/// For every pair of regions, which comes first: list order among flow regions of a
/// multi-column page, else geometry (meeting boxes keep list order, else the higher first).
void BuildRegionDependencies(PageTagRecord& record);

/// Orders the regions so that each follows its predecessors (a cycle is broken at its first
/// region that is no bottom-attached artifact); pages with more than 300 regions keep their
/// order.
void SortRegions(PageTagRecord& record);

/// On a landscape Word section, printed turned, turns a 16.16 box into the page's reading
/// orientation; on any other orientation the box is unchanged.
void RotateBoxForLandscape(const PageTagRecord& record, int32_t& left, int32_t& top, int32_t& right,
                           int32_t& bottom);

}  // namespace vlmx
