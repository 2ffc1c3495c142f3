// The /Contents of link annotations: the screen tip that a reader shows over a link.
#pragma once

#include <string_view>

#include "platform/pdf/handles.h"

namespace vlmx {

/// Sets an annotation's contents to a text, as a PDF text string.
void SetAnnotationText(pdf::Annotation annotation, std::u16string_view text);

/// Sets an annotation's contents to the text of a host text object.
void SetAnnotationText(pdf::Annotation annotation, pdf::HostText text);

}  // namespace vlmx
