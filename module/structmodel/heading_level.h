// What a structure element's type says of it: a heading level, or content outside the flow.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

/// The level of a heading type "H1" to "H9" (an "H" and one digit ending the name, read as the
/// number after its first character). False for other names (H, TOCH1, H10) and on a host
/// error; `*level` is then untouched.
bool HeadingLevelFromTag(pdf::Element element, int* level);

/// Whether an element is an "Artifact", "Header", "Footer" or "Watermark".
bool IsArtifactOrPaginationElem(pdf::Element element);

}  // namespace vlmx
