// PendColorHFT: colour profiles.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"
#include "platform/pdf/operation.h"

namespace pdf::PendColorHFT {

/// A colour profile from the bytes of an ICC profile; none when they are no profile.
inline constexpr Operation<ColorProfile(const char*, int64_t)> NewProfile{Table::PendColorHFT, 24};
/// Releases a colour profile.
inline constexpr Operation<void(ColorProfile)> ReleaseProfile{Table::PendColorHFT, 31};

}  // namespace pdf::PendColorHFT
