// Writing a poster bitmap into a Windows BMP file.
#pragma once

#include <string_view>

#include "module/media/bitmap_handles.h"

namespace vlmx {

/// Writes the bitmap as an uncompressed BMP file at the depth it is held (1, 4, 8, 16, 24 or 32
/// bits per pixel; the indexed depths with their colour table of 2^n entries, a 16-bit bitmap
/// without one); false, with no complete file, when the handle names no such bitmap or the file
/// cannot be written.
bool SaveBitmapAsBmp(std::u16string_view path, BitmapHandle bitmap);

}  // namespace vlmx
