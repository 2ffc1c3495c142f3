// The rework's calls into the title detection: elements of the first pages, and the results.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// Shows an element to the styler's title detection, with the Word paragraph under the rework's
/// cursor, when it lies on one of the first pages (at least 3, else a tenth of the document).
void OfferToTitleSearch(TaggingContext& context, pdf::Element element);

/// After the tree is built: the title results become "Title" and "Subtitle" elements.
void ApplyDetectedTitles(TaggingContext& context);

}  // namespace vlmx
