// Dropping the annotations that the PDF library reports as not valid.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

/// Removes, page by page and from the last annotation down, every annotation that the library
/// reports as not valid. A host error ends the work on its page only.
void RemoveInvalidAnnotations(pdf::Document document, int32_t pageCount);

}  // namespace vlmx
