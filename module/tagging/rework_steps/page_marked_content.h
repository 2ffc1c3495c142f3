// Taking an element's marked content off the page it was drawn on.
#pragma once

#include "platform/pdf/handles.h"
#include "platform/pdf/page_edit_content.h"

namespace vlmx {

/// The identity by which the rework acquires and writes back page content.
pdf::ContentClientId ReworkContentClientId();

/// Removes from the first page of `element` every top-level container of the page content that
/// holds one of the element's marked-content kids, and writes the content back. An element
/// without a page, or a kid whose container is nested deeper, removes nothing. A host error ends
/// the removal before the write-back.
void RemoveMarkedContentFromPage(pdf::Element element, pdf::Document document);

}  // namespace vlmx
