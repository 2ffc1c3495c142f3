// The 3D view dictionary of one view of the 3D control: names, lighting, camera, background,
// nodes, projection, cross sections and render mode.
#pragma once

#include "module/media/three_d_control.h"
#include "platform/com/ptr.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class C3DData;

/// The view dictionary (direct) of a view object, which is asked for I3DView. A missing view or
/// one without I3DView raises E_POINTER; a failing member raises its HRESULT, naming I3DView.
pdf::Object Write3DView(C3DData& data, com::IUnknown* view, pdf::ObjDocument document);

/// The projection dictionary of a view (direct); never the null object.
pdf::Object Write3DProjection(C3DData& data, I3DView& view, pdf::ObjDocument document);

}  // namespace vlmx
