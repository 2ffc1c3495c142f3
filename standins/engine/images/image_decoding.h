// What an image file holds, read far enough to place it in a PDF.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace standins::engine {

/// An image ready to become an XObject.
struct PdfImage {
  int32_t width = 0;
  int32_t height = 0;
  /// 1 (gray), 3 (RGB) or 4 (CMYK).
  int32_t components = 3;
  /// "DCTDecode" for JPEG data passed through, null for raw pixels to compress.
  const char* filter = nullptr;
  std::string data;
  /// Raw 8-bit alpha of each pixel, empty when the image is opaque.
  std::string alpha;
};

/// The size and components of JPEG data, which is passed through untouched; none for data that
/// is no baseline or progressive JPEG.
std::optional<PdfImage> ReadJpeg(std::string_view bytes);

/// The pixels of PNG data, as 8-bit gray or RGB with a separate alpha; none when it cannot be read.
std::optional<PdfImage> ReadPng(std::string_view bytes);

/// Any picture the engine draws, by the data's signature: JPEG and PNG as above, the first frame
/// of a GIF, and EMF and WMF metafiles drawn to pixels.
std::optional<PdfImage> ReadImage(std::string_view bytes);

}  // namespace standins::engine
