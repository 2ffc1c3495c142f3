// Taking structure elements out of their parent and putting them under another.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

/// Takes an element out of its parent's kids; a null element or one without a parent stays.
/// A host error is swallowed.
void RemoveElementFromParent(pdf::Element element);

/// Moves an element from its parent to `newParent`, inserted after `index` (0x7FFFFFFE
/// appends). Nothing happens unless the element, its parent and the new parent all exist. A
/// host error is swallowed; one between the two steps leaves the element detached.
void MoveElementToParent(pdf::Element element, pdf::Element newParent, int32_t index);

}  // namespace vlmx
