// Registration of the section-level elements that links and outline items may point at: the
// headings and the paragraphs listed as destinations, under their Word paragraph's ID, with
// where Word shows the paragraph's start.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// Whether the walk registers destinations now: on the dynamic route, with bookmark structure
/// destinations on and asked for, and a current Word paragraph.
bool ShouldRegisterDestinations(const TaggingContext& context);

/// Registers `element` under the current Word paragraph's ID (or, when that has none, the ID of
/// the paragraph at the insertion point) when it is a heading or the ID is one of
/// m_destinationIds: the element map keeps the last element, the marking's destination
/// positions (the scan's bookmark records without them) the first position. Word errors pass to the caller,
/// except those of the insertion-point fallback.
void RegisterStructuredDestination(TaggingContext& context, pdf::Element element);

}  // namespace vlmx
