// Whether the host's 3D support is installed.
#pragma once

#include <cstdint>

namespace vlmx {

/// 1 when the converter's 3D probe library says so, else 0; asked once per process.
int32_t Is3DSupportInstalled();

}  // namespace vlmx
