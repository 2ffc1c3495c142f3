// Loose paths and images of the printed pages wrapped into "Figure" containers and elements,
// placed among the structure elements of their page.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// Wraps the loose graphics of every page of the produced document into figures under the tree
/// root's first kid, on the dynamic route with Word 16 or later. A host error ends the step.
void WrapPageGraphics(TaggingContext& context);

/// Wraps the loose graphics of every page of a document under its tree root's first kid.
void WrapPageGraphicsInDocument(pdf::Document document);

/// Wraps the top-level paths and images of one page; false after a host error, which releases the
/// page unwritten and keeps the elements inserted so far.
bool WrapPageGraphicsOnPage(pdf::Document document, int32_t pageIndex, int32_t startIndex,
                            pdf::Element parent, int32_t pageCount);

/// The kid index of `parent` before which a graphic of the page goes: after the kids whose first
/// page is this or an earlier one (searching from `startIndex`), at the end for the last page;
/// -1 on a host error.
int32_t FindFigureInsertIndex(pdf::Element parent, int32_t pageIndex, int32_t startIndex, int32_t pageCount);

}  // namespace vlmx
