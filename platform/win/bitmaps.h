// Bitmap handles (HBITMAP) of device-independent bitmap sections: made by whoever draws one (a
// dialog loading a picture, a control rendering its poster), described and deleted by handle.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace win {

/// A bitmap handle; 0 is none.
using HBITMAP = int64_t;

/// The pixels of a bitmap section: rows of `bytesPerRow` bytes (a multiple of 4). At 24 and 32
/// bits a pixel is blue, green, red (and a fourth byte); at 16 bits five bits each of red, green
/// and blue; at 1, 4 and 8 bits an index into the colour table.
struct DibBits {
  int32_t width = 0;
  int32_t height = 0;
  int32_t bitsPerPixel = 24;
  int32_t bytesPerRow = 0;
  /// The first stored row is the bottom one.
  bool bottomUp = true;
  std::vector<uint8_t> rows;
  /// The colour table of 1, 4 and 8 bits per pixel, 0x00RRGGBB, at most 2^bitsPerPixel entries.
  std::vector<uint32_t> colours;
};

/// Whether pixels of this many bits index a colour table (1, 4 and 8).
bool IsIndexedDepth(int32_t bitsPerPixel);
/// Whether a bitmap section may have this many bits per pixel (1, 4, 8, 16, 24 or 32).
bool IsDibDepth(int32_t bitsPerPixel);

/// Takes the bits over as a new bitmap; 0 when they do not describe one (1, 4, 8, 16, 24 or 32
/// bits per pixel, a colour table where the pixels index one, rows that hold the width, as many
/// rows as the height).
HBITMAP CreateDibSection(DibBits bits);
/// The bits of a bitmap; nothing for a handle that names none.
std::optional<DibBits> GetDibBits(HBITMAP bitmap);
/// Deletes a bitmap (DeleteObject); false for a handle that names none.
bool DeleteObject(HBITMAP bitmap);

}  // namespace win
