// The watermark and page-background records after the first print.
#pragma once

#include "platform/word/forward.h"

namespace vlmx {

class DocPrepContext;

/// Keeps the page size when the page background is visible, and the first picture or text
/// watermark among three or more shapes of the first section's primary header. A missing header
/// story ends the step; Word's other failures throw com::Error.
void CollectWatermarkShapes(DocPrepContext& context, const word::Document& document);

}  // namespace vlmx
