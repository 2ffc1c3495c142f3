// An image's alpha as a hard mask, for files that may hold no soft masks (PDF/A-1).
#pragma once

#include <string>

#include "standins/engine/images/image_decoding.h"

namespace standins::engine {

/// The pixels to draw and a one-bit mask that hides the rest.
struct HardMask {
  /// The image's samples with each kept pixel's own partial transparency blended onto paper.
  std::string data;
  /// One bit per pixel, rows padded to whole bytes: 1 where the pixel is hidden.
  std::string bits;
};

/// Keeps the pixels that are at least half opaque; `image` must hold raw samples and an alpha.
HardMask ToHardMask(const PdfImage& image);

/// Whether every pixel of the image's alpha is fully opaque or fully transparent, so that a hard
/// mask shows exactly what the soft mask would.
bool HardMaskIsExact(const PdfImage& image);

}  // namespace standins::engine
