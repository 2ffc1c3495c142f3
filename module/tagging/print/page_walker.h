// The page-content walker of the print route: aligns the output page with the comparison page,
// finds the body range, and sends every object and run of the output page to the step it
// belongs to; what is kept is rebuilt, in walking order, into the page's content.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

class PageSteps;
struct PageTagRecord;

/// Walk modes: before the body range, the body range, after it.
inline constexpr int32_t kWalkBeforeBody = -1;
inline constexpr int32_t kWalkBody = 0;
inline constexpr int32_t kWalkAfterBody = 1;

/// Tags the page. An empty output page keeps its printed content. Host errors pass to the
/// caller's frame (no "BBox" is written and the content is not replaced then).
void WalkPrintedPage(const PageSteps& steps, PageTagRecord& record);

/// Finds the body range and matches the comparison page's shape outlines; false when the output
/// page has no objects.
bool AlignPrintedContents(const PageSteps& steps, PageTagRecord& record);

/// Examines the runs that the two text objects share for the start or end of the body range;
/// false stops the alignment. `found` says whether the start has been found and carries over
/// from call to call.
bool FindBodyRange(const PageSteps& steps, PageTagRecord& record, pdf::ContentObject outputText,
                   pdf::ContentObject compareText, int32_t outputIndex, int32_t compareIndex, int32_t& found);

/// Paints the comparison runs from (firstObject, firstRun) to (lastObject, lastRun exclusive)
/// into the raster; before the body of a page with floating shapes, every run first.
void PaintComparisonRuns(PageTagRecord& record, int32_t firstObject, int32_t firstRun, int32_t lastObject,
                         int32_t lastRun, int32_t mode);

/// Walks the output objects from (firstObject, firstRun) to (lastObject inclusive, lastRun
/// exclusive) in one mode.
void PageContentWalker(const PageSteps& steps, PageTagRecord& record, int32_t firstObject, int32_t firstRun,
                       int32_t lastObject, int32_t lastRun, int32_t mode);

/// Paints and walks the body range.
void WalkBody(const PageSteps& steps, PageTagRecord& record);

/// Replaces the page's objects by those of the rebuilt content and writes the page back.
void ReplacePageContent(PageTagRecord& record);

}  // namespace vlmx
