// Alternate texts passed from an element to the group that takes its place.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

/// Gives `target` the alternate text of `source`, when it has one. Host errors are swallowed.
void CopyAltText(pdf::Element source, pdf::Element target);

}  // namespace vlmx
