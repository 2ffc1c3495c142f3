// The look of the link annotations made for paragraphs: border, colour, highlight and flags
// from the conversion settings.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

/// Gives a new paragraph link annotation its border (dashed 3 0 0 or solid), its colour (none
/// under PDF/A), its highlight mode and its flags. Host errors pass to the caller's frame.
void SetParagraphLinkAppearance(pdf::Annotation annotation);

}  // namespace vlmx
