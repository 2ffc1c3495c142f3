// Following a list down its last kids: to the body of an item, or to the deepest list level.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

/// The body of a list item: its last kid when that is an "LBody", the innermost list reached
/// along last kids when it ends with nested lists, otherwise the element itself. A host error
/// gives the element reached so far.
pdf::Element FindListItemBody(pdf::Element element);

/// The element reached from `element` along last kids while they are "L", "LI" or "LBody": where
/// a list that goes on after a page break joins. A host error gives the element reached so far.
pdf::Element FindDeepestListElement(pdf::Element element);

}  // namespace vlmx
