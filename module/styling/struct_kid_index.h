// Where an element stands among its parent's kids.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

/// The element's index among the parent's kids; -1 when it is not a kid. Opens no frame.
int32_t FindStructKidIndex(pdf::Element parent, pdf::Element element);

/// The element's parent; none for an element without one. Opens no frame.
pdf::Element ParentOf(pdf::Element element);

}  // namespace vlmx
