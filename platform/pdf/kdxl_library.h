// KDXLibrary: the library's own settings.
#pragma once

#include <cstdint>

#include "platform/pdf/operation.h"

namespace pdf::KDXLibrary {

/// Raises the library's behaviour level (300: the dynamic view is being made). Our slot.
inline constexpr Operation<void(int32_t)> SetBehaviourLevel{Table::KDXLibrary, 900};

}  // namespace pdf::KDXLibrary
