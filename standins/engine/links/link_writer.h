// The annotations of a page's links: each with its action, its /Contents and its object
// reference in the link's element.
#pragma once

#include "platform/pdf/handles.h"

namespace standins::engine {

class Destinations;
struct DrawContext;
struct PageDrawing;

/// Makes the link annotations of a drawn page and records their object references.
void WriteLinkAnnotations(const DrawContext& context, const Destinations& destinations, pdf::Page page,
                          double pageHeight, PageDrawing& drawing);

}  // namespace standins::engine
