// The numbers that the dynamic-view styling leaves in structure elements' classes.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/pdf/handles.h"

namespace vlmx {

/// The number of the element's first class that contains `name` (1 when nothing follows the
/// name), and that class is taken off the element; 0 when no class contains it. Host errors
/// pass to the caller.
int32_t GetElementClassNumber(pdf::Element element, std::string_view name);

}  // namespace vlmx
