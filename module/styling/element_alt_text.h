// An element's alternate text as the styling reads it.
#pragma once

#include <string>

#include "platform/pdf/handles.h"

namespace vlmx {

/// The element's alternate text in its 8-bit form; empty when it has none. Opens no frame.
std::string ElementAltText(pdf::Element element);

}  // namespace vlmx
