// Reading a 3D control's model, script and current view into its C3DData record.
#pragma once

#include "platform/com/dispatch.h"

namespace vlmx {

class C3DData;

/// The model's bytes and format ("U3D" when the model names none); false, with nothing read,
/// when the control gives no model object. A read that fails leaves no bytes: unread data must
/// never reach the PDF.
bool Read3DModelData(C3DData& data, com::IDispatch* control);

/// The instantiation script's bytes; none when the control gives no script object or the read fails.
void Read3DScriptData(C3DData& data, com::IDispatch* control);

/// The default view, from the control's current view (E_POINTER when it gives none).
void Read3DDefaultView(C3DData& data, com::IDispatch* control);

}  // namespace vlmx
