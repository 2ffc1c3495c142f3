// Colour ids: each marked element is printed in a colour of its own, found again by colour.
#pragma once

#include <cstdint>

namespace vlmx {

/// The packed colour id (red in bits 0-7, green 8-15, blue 16-23) of element index n: n steps
/// on a grid of 65 levels per channel (0, 3, 7, ..., 255), red fastest; 0 below 1.
int32_t ColorFromIndex(int32_t n);

}  // namespace vlmx
