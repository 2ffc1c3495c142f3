// The elements of the paragraphs that links and bookmarks point at, filed while the rework lays
// out each paragraph, for the structure destinations made after it.
#pragma once

#include <string>

#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// Files `element` under its paragraph's locator in m_crossRefElements when a cross-reference or
/// contents entry names that paragraph, and in m_destinationElements when the marking or the Word
/// scan recorded a destination position for it. A later element of the same paragraph replaces the earlier
/// one.
void RecordLinkTargetElement(TaggingContext& context, pdf::Element element, const std::u16string& locator);

}  // namespace vlmx
