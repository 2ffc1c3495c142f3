// The names under which the dynamic view knows Office's gradient styles.
#pragma once

#include <cstdint>
#include <string>

namespace vlmx {

/// The name of an Office gradient style (msoGradient...): "horizontal", "vertical", ...; empty
/// for a style without a name, 0 and -1 included.
std::string GradientStyleName(int32_t style);

}  // namespace vlmx
