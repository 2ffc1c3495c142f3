// The PDF border style of a Word line style.
#pragma once

#include <cstdint>

namespace vlmx {

/// "Solid", "Dotted", "Dashed", "Double", "Ridge", "Groove", "Outset", "Inset" or "None" for a
/// WdLineStyle value.
const char* BorderStyleName(int32_t lineStyle);

}  // namespace vlmx
