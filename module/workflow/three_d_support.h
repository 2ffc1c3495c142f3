// Whether the host's 3D support is installed.
#pragma once

#include <cstdint>

namespace vlmx {

/// 1 when the converter's 3D probe library says so, else 0; asked once per host process.
int32_t Is3DSupportInstalled();

/// Forgets the kept answer, so that the next call asks the library again: for a host that is
/// started anew inside the same process, with or without its 3D component.
void ForgetThreeDSupportAnswer();

}  // namespace vlmx
