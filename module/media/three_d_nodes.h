// The node array "NA" and the cross-section array "SA" of a 3D view dictionary.
#pragma once

#include "module/media/three_d_control.h"
#include "platform/com/unknown.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class C3DData;

/// The view's node dictionaries (indices from 0) in a direct array without gaps; the null object
/// when the view has none or none gave a dictionary.
pdf::Object Write3DNodeArray(C3DData& data, I3DView& view, pdf::ObjDocument document);

/// The dictionary of a node object, which is asked for I3DNode (E_POINTER when it does not answer).
pdf::Object Write3DNode(C3DData& data, com::IUnknown* node, pdf::ObjDocument document);

/// The node's render mode dictionary, or the null object for an empty mode.
pdf::Object Write3DNodeRenderMode(C3DData& data, I3DNode& node, pdf::ObjDocument document);

/// The view's cross-section dictionaries in a direct array without gaps; the null object when
/// none gave a dictionary.
pdf::Object Write3DCrossSectionArray(C3DData& data, I3DView& view, pdf::ObjDocument document);

/// The dictionary of a cross-section object (asked for I3DCrossSection), or the null object for
/// one without a plane colour space.
pdf::Object Write3DCrossSection(C3DData& data, com::IUnknown* section, pdf::ObjDocument document);

}  // namespace vlmx
