// The 3D annotation of a C3DData record: the annotation with its 3D stream, views, activation,
// poster and appearance.
#pragma once

#include "platform/com/ptr.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class C3DData;

/// Writes the record's 3D annotation on a page of a height (points), once: a second call writes
/// nothing. The control (may be null) gives the views and the poster; the reference passed is
/// released on every path. An error while the annotation is being filled removes it from the
/// page again and leaves the record unwritten; host errors of the poster and appearance are
/// dropped, and a COM error there still leaves the record written before it passes on.
void Write3DAnnotation(C3DData& data, pdf::Page page, float pageHeight, com::Ptr<com::IUnknown> control);

/// The 3D stream's view array: the dictionaries of the control's views 1 to count - 1, without
/// gaps; the null object when there are none. The control must answer I3DControl (E_POINTER).
pdf::Object Write3DViewArray(C3DData& data, com::IUnknown* control, pdf::ObjDocument document);

}  // namespace vlmx
