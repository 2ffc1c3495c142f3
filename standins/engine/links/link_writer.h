// The annotations of a page's links: each with its action, its /Contents and its object
// reference in the link's element.
#pragma once

#include "platform/pdf/handles.h"

namespace standins::engine {

class Destinations;
struct DrawContext;
struct LinkPlacement;
struct LinkSpan;
struct PageDrawing;

/// The target and text of a placed link: its field's, or the shape's.
LinkSpan TargetOf(const DrawContext& context, const LinkPlacement& placement);

/// Makes the link annotations of a drawn page and records their object references.
void WriteLinkAnnotations(const DrawContext& context, const Destinations& destinations, pdf::Page page,
                          double pageHeight, PageDrawing& drawing);

}  // namespace standins::engine
