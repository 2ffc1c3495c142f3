// Dropping the soft-masked images that a flattened page no longer draws from its resources.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

/// Takes out of the page's /XObject resources each image with a soft mask (or its alpha in its data) that its
/// content (with its containers and forms) no longer draws: once flattened images stand in their place, an
/// output that may hold no transparency must not keep them. The page gets its own copies of its
/// resources and their /XObject dictionary first, since other pages may share them and still draw
/// the images until they are flattened in turn.
void DropUndrawnMaskedImages(pdf::Object pageDictionary, pdf::Content content);

}  // namespace vlmx
