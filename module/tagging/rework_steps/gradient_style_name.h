// The names of Word's gradient styles, as the background styling writes them.
#pragma once

#include <cstdint>
#include <string>

namespace vlmx {

/// The "gradient-name" of Word's gradient style number of the document background's fill:
/// "mixed", "horizontal", "vertical", "diagonal-up", "diagonal-down", "from-corner",
/// "from-title" or "from-center"; empty for a number Word does not define.
std::string GradientStyleName(int32_t style);

}  // namespace vlmx
