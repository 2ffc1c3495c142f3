// Copying one run of a text object into another.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

/// Gives the holder a copy of the source's clip when the source has one, then appends a copy of
/// the source's run at runIndex; the source is not changed.
void CopyTextRunWithClip(pdf::ContentObject source, int32_t runIndex, pdf::ContentObject holder);

}  // namespace vlmx
