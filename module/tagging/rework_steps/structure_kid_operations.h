// Small reads and moves of structure kids that the fix-up passes share.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

/// Moves the first kid of `source` to the end of `destination`'s kids by its kind; false (and
/// nothing moved) when it is of no kind that moves, or there is none. `source` and
/// `destination` may be the same element: the kid then goes last. Host errors pass to the caller.
bool MoveFirstStructKid(pdf::Element source, pdf::Element destination);

/// Moves every kid of `source` to the end of `destination`'s kids, each by its kind: elements,
/// marked content and object references, in their order. Host errors pass to the caller.
void MoveStructKids(pdf::Element source, pdf::Element destination);

/// Whether a "Figure" has a "TextBox" among its direct kids; false for a null element or any
/// other type. Host errors pass to the caller.
bool FigureHasTextBoxKid(pdf::Element element);

/// The role map of the structure tree the element belongs to; the null object when the element
/// is null or the tree has none. Host errors pass to the caller.
pdf::Object GetRoleMapOfElement(pdf::Element element);

/// The position of `object` (an element, or the object a reference kid refers to) among the
/// element's kids; -1 when it is none of them. Host errors pass to the caller.
int32_t FindStructKidIndex(pdf::Element element, pdf::Object object);

/// The element's attribute object owned by "HTML-5.00"; the null object when it has none or a
/// host error was raised.
pdf::Object FindHtml5AttributeObject(pdf::Element element);

}  // namespace vlmx
