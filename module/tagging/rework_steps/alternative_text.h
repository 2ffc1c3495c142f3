// The alternative text of a structure element, where the scan's shape identifiers arrive.
#pragma once

#include <string>

#include "platform/pdf/handles.h"

namespace vlmx {

/// The element's /Alt as UTF-16; empty when it has none. Opens no frame.
std::u16string AlternativeTextOf(pdf::Element element);

}  // namespace vlmx
