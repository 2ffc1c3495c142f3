// The box of an element's marked content, when it has any.
#pragma once

#include <optional>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// The union of the boxes of the element's marked content, its element kids included; none
/// when no marked content lies below the element.
std::optional<pdf::FixedRect> ContentBoxOf(pdf::Element element);

}  // namespace vlmx
