// What the screen tells of itself (GetDeviceCaps on the active window's device context).
#pragma once

#include <cstdint>

namespace win {

/// GetDeviceCaps indices: dots per inch across and down.
inline constexpr int32_t LOGPIXELSX = 88;
inline constexpr int32_t LOGPIXELSY = 90;

/// The screen's value of an index; 0 for an index that is not known. The screen here has 96 dots
/// per inch either way.
int32_t GetScreenDeviceCaps(int32_t index);

}  // namespace win
