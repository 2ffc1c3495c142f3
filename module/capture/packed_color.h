// Colour ids packed as red in the low byte, then green, then blue, 0 on top.
#pragma once

#include <cstdint>

namespace vlmx {

/// One channel of a packed colour: 0 red, 1 green, 2 blue.
constexpr uint8_t ColorChannel(uint32_t colour, int channel) {
  return static_cast<uint8_t>(colour >> (8 * channel));
}

/// The packed colour of three channels.
constexpr uint32_t PackColor(uint8_t red, uint8_t green, uint8_t blue) {
  return uint32_t{red} | uint32_t{green} << 8 | uint32_t{blue} << 16;
}

/// Advances a packed colour by one id: red first, then green, then blue; a channel that moves
/// off 0 goes to 3, so that with step 4 the channels walk 0, 3, 7, ..., 255.
void StepStoryColor(uint32_t& colour, uint8_t step);

}  // namespace vlmx
