// Whether a figure holds a text box.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

/// Whether the element is a "Figure" with a "TextBox" element kid; with `deep`, nested elements
/// are searched too. False for other elements and for none. Opens no frame.
bool FigureHasTextBoxKid(pdf::Element element, bool deep);

}  // namespace vlmx
