// Reading a poster bitmap file (.bmp) into a bitmap section, as the platform's image loader does
// for a device-independent bitmap. The file is named by the document, so it is read as hostile.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "module/media/bitmap_handles.h"

namespace vlmx {

/// A bitmap read from a file: its pixel rows as stored and the section that describes them.
class LoadedBitmap {
 public:
  LoadedBitmap(DibSection layout, std::vector<uint8_t> bits, std::vector<uint32_t> colours = {});
  LoadedBitmap(LoadedBitmap&& other) noexcept;
  LoadedBitmap& operator=(LoadedBitmap&&) = delete;

  /// The section over this bitmap's bits.
  const DibSection& Section() const { return section_; }

 private:
  std::vector<uint8_t> bits_;
  std::vector<uint32_t> colours_;
  DibSection section_;
};

/// Reads the bytes of a .bmp file: an info header of 40 bytes or more, one plane, 1, 4, 8, 16,
/// 24 or 32 bits per pixel, uncompressed (or bit fields at 16 and 32 bits). Nothing for anything
/// else, and for rows that the file does not hold in full.
std::optional<LoadedBitmap> ReadBitmapFile(std::span<const uint8_t> file);

/// Reads a .bmp file from a path; nothing when it cannot be read or is no such bitmap.
std::optional<LoadedBitmap> LoadBitmapFile(std::u16string_view path);

}  // namespace vlmx
