// The step that the rework takes when it meets an element on a new PDF page.
#pragma once

#include "platform/com/hresult.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// Makes `page` the rework's current PDF page. Returns S_OK.
com::HRESULT BeginPdfPage(TaggingContext& context, pdf::Object page);

}  // namespace vlmx
