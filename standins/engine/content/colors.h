// Colours as the layout stores them (red in the low byte, a set top byte for automatic).
#pragma once

#include <cstdint>

#include "standins/engine/content/content_stream.h"

namespace standins::engine {

/// The colour to paint with; automatic is black.
inline Rgb RgbOf(uint32_t color) {
  if ((color & 0xFF000000u) != 0) return {};
  return {(color & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, ((color >> 16) & 0xFF) / 255.0};
}

/// Whether a colour is set rather than automatic.
inline bool IsSetColor(uint32_t color) { return (color & 0xFF000000u) == 0; }

}  // namespace standins::engine
