// The bits of an annotation's /F entry.
#pragma once

#include <cstdint>

namespace pdf::annotation_flags {

inline constexpr int32_t Invisible = 1 << 0;
inline constexpr int32_t Hidden = 1 << 1;
/// Printed with the page; PDF/A wants it on every annotation but a popup.
inline constexpr int32_t Print = 1 << 2;
inline constexpr int32_t NoZoom = 1 << 3;
inline constexpr int32_t NoRotate = 1 << 4;
inline constexpr int32_t NoView = 1 << 5;

}  // namespace pdf::annotation_flags
