// Bitmap handles (HBITMAP) as controls hand them out, and what the program reads of them.
//
// They resolve through the platform's bitmaps unless another resolver is installed (a test's).
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace vlmx {

/// A bitmap handle, held in 32 bits by the control and widened with its sign.
using BitmapHandle = int64_t;

/// What a device-independent bitmap section tells of itself (GetObjectW with a DIBSECTION).
struct DibSection {
  int32_t width = 0;
  /// The number of rows (the absolute value of the header's height).
  int32_t height = 0;
  int32_t bytesPerRow = 0;
  int32_t bitsPerPixel = 0;
  /// The header's height was positive: the first stored row is the bottom one.
  bool bottomUp = true;
  /// The rows as stored; empty when the bits are not directly accessible.
  std::span<const uint8_t> bits;
  /// The colour table of 1, 4 and 8 bits per pixel (0x00RRGGBB); empty at other depths.
  std::span<const uint32_t> colours;
};

/// The layer that owns bitmap handles.
class IBitmapHandles {
 public:
  virtual ~IBitmapHandles() = default;
  /// The bitmap section behind a handle; nothing when the handle names no bitmap section.
  virtual std::optional<DibSection> Describe(BitmapHandle handle) = 0;
  /// Deletes a bitmap (DeleteObject).
  virtual void Delete(BitmapHandle handle) = 0;
};

/// Installs the resolver of bitmap handles (null: the platform's); returns the one it replaces.
IBitmapHandles* SetBitmapHandles(IBitmapHandles* handles);

/// The bitmap section behind a handle, through the installed resolver.
std::optional<DibSection> DescribeBitmap(BitmapHandle handle);

/// Deletes a bitmap through the installed resolver.
void DeleteBitmap(BitmapHandle handle);

}  // namespace vlmx
