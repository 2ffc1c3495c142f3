// Lists (and other elements) inside a container laid out as full-width inline blocks.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

/// Writes "display" "inline-block" and "width" 100 % into the element's style when the
/// reference's style answers the decoration query (code 5). Host errors end it quietly.
void SetInlineBlockFullWidth(pdf::DynamicView view, pdf::Element element, pdf::Element reference);

/// Gives every list that is the last kid of an item's body that layout, innermost first.
void StyleNestedLists(pdf::DynamicView view, pdf::Element list);

}  // namespace vlmx
