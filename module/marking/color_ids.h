// Colour ids: the text colour that tells a marked element apart in the printed PDF.
//
// An id is a packed colour r | g << 8 | b << 16 whose channels lie on the grid 0, 3, 7, ..., 255
// (0 and the 64 values 4k + 3). Its index is r' + 65 g' + 4225 b' with c' = (c + 1) / 4; index 0
// (black or automatic text) means no element. Ids are handed out in index order, red fastest,
// so comparing grid ids as integers orders them as their indices.
#pragma once

#include <cstdint>

namespace vlmx {

/// Values of one channel on the grid.
inline constexpr int32_t kGridLevels = 65;
/// The largest index: white.
inline constexpr int32_t kLastColorIndex = kGridLevels * kGridLevels * kGridLevels - 1;

/// The id handed out after `id`: red steps first, then green, then blue; after white the
/// sequence repeats its last 4225 ids from (0, 0, 255).
int32_t NextGridColor(int32_t id);

/// The index of a packed colour; an off-grid channel counts as the grid value below it, and a
/// colour whose channels are all below 3 is index 0.
int32_t IndexFromColor(int32_t id);

/// The id of an index; 0 for an index below 1.
int32_t ColorFromIndex(int32_t n);

/// A measured channel (0.0 to 1.0) pulled onto the grid: truncated to 0..255, then to the grid
/// value of its group of four.
int32_t SnapChannelToGrid(double component);

/// A packed colour of three channels.
constexpr int32_t PackColor(int32_t r, int32_t g, int32_t b) {
  return (r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16;
}

}  // namespace vlmx
