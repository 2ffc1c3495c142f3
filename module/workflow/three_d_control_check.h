// Whether the Word document holds a 3D control that answers the control's check call.
#pragma once

#include <cstdint>

namespace vlmx {

/// 1 when a 3D control of the active document answered its check call, else 0 (always 0
/// without the host's 3D support). `answeredFalse` becomes 1 when a control answered false.
/// The document's Saved mark is kept as it was.
int32_t DocumentHas3DControl(int32_t* answeredFalse);

}  // namespace vlmx
