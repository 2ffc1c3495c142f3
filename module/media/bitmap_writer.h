// Writing a poster bitmap into a Windows BMP file.
#pragma once

#include <string_view>

#include "module/media/bitmap_handles.h"

namespace vlmx {

/// Writes the bitmap as an uncompressed BMP file (24 or 32 bits per pixel as it is held); false,
/// with no complete file, when the handle names no such bitmap or the file cannot be written.
bool SaveBitmapAsBmp(std::u16string_view path, BitmapHandle bitmap);

}  // namespace vlmx
