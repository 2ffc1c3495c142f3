// Copying what an element carries besides its kids: attribute objects and dynamic-view style.
#pragma once

#include <cstdint>
#include <string>

#include "platform/pdf/handles.h"

namespace vlmx {

/// Gives `target` each attribute object of `source` and a copy of its dynamic-view style. Host
/// errors skip the object or style that raised them.
void CopyElementAttributes(pdf::DynamicView view, const void* ignored, pdf::Element source,
                           pdf::Element target);

/// Sets a text property of an element's dynamic-view style when it has one and the value is not
/// empty. A host error is swallowed.
void SetDynamicViewStyleText(const void* ignored, pdf::Element element, int32_t property,
                             const std::string& value, pdf::DynamicView view);

}  // namespace vlmx
