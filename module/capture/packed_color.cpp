/*
 * Counts a packed colour upwards like a three-digit number whose lowest digit is red, leaving the
 * top byte as it was.
 */
#include "module/capture/packed_color.h"

namespace vlmx {
namespace {

// The value a channel moves to from 0.
constexpr unsigned kFirstChannelValue = 3;

unsigned Advanced(unsigned channel, uint8_t step) {
  return channel == 0 ? kFirstChannelValue : channel + step;
}

}  // namespace

void StepStoryColor(uint32_t& colour, uint8_t step) {
  unsigned red = ColorChannel(colour, 0), green = ColorChannel(colour, 1), blue = ColorChannel(colour, 2);
  // With step 4, red 255 and green 0, the sum 259 does not fit, so red returns to 0 and green goes
  // to 3.
  if (red + step < 256) {
    red = Advanced(red, step);
  } else if (red = 0; green + step < 256) {
    green = Advanced(green, step);
  } else if (green = 0; blue + step < 256) {
    blue = Advanced(blue, step);
  }
  colour = (colour & 0xFF000000u) |
           PackColor(static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue));
}

}  // namespace vlmx
