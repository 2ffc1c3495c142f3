// The structure reads and edits that the rework makes, without frames of their own: a host
// error passes to the frame of the step that called them.
#pragma once

#include "platform/pdf/handles.h"

#include <cstdint>

namespace vlmx {

/// The index at which StructWrite appends a kid.
inline constexpr int32_t kAppendKidIndex = 0x7FFFFFFE;

/// The structure type of an element.
pdf::Atom TypeOf(pdf::Element element);

/// Takes an element kid out of its parent's kids.
void RemoveElementKid(pdf::Element parent, pdf::Element kid);

/// Appends an element as the last kid of a parent.
void AppendElementKid(pdf::Element parent, pdf::Element kid);

/// Moves an element kid from one parent to the end of another.
void MoveElementKid(pdf::Element from, pdf::Element kid, pdf::Element to);

/// The page that an element's content first lies on; the null object when it has none.
pdf::Object FirstPageOf(pdf::Element element);

/// Whether an object is the null object (or no object at all).
bool IsNullObject(pdf::Object object);

}  // namespace vlmx
