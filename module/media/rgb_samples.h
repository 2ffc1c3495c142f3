// The samples of a poster image: a bitmap section as 8-bit RGB, top row first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "module/media/bitmap_handles.h"

namespace vlmx {

/// Width x height pixels of red, green and blue bytes, rows packed, the top row first.
struct RgbSamples {
  int32_t width = 0;
  int32_t height = 0;
  std::string bytes;
};

/// The RGB samples of a bitmap section: 24 and 32 bits per pixel as they are, 16 bits as five
/// bits a component, 1, 4 and 8 bits through the colour table (an index past it is black).
/// Nothing for a bitmap without bits, of another depth, indexed without a table, whose sample
/// count does not fit in 32 bits, or whose rows would reach beyond its bits.
std::optional<RgbSamples> BitmapToRgbSamples(const DibSection& bitmap);

/// One white pixel, the poster of an object without a usable bitmap.
RgbSamples WhitePixel();

}  // namespace vlmx
