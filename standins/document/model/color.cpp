/*
 * Swaps the red and blue bytes of `rgb`: 0x112233 becomes 0x332211, unless the colour is
 * automatic.
 */
#include "standins/document/model/color.h"

namespace standins::document {

uint32_t Color::WordValue() const {
  if (automatic) return kWordAutomaticColor;
  const uint32_t red = (rgb >> 16) & 0xFF, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
  return red | (green << 8) | (blue << 16);
}

}  // namespace standins::document
