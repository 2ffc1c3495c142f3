// The look of the link annotations that the module makes: border, colour, highlight and flags
// from the conversion settings.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

/// Gives a new link annotation its border width and style, its colour (not under a PDF/A or
/// PDF/X level), its highlight mode and its print flag from the current request's settings.
/// Opens no frame.
void ApplyLinkAppearance(pdf::Annotation annotation);

}  // namespace vlmx
