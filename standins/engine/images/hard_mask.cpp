#include "standins/engine/images/hard_mask.h"

#include <cstdint>

namespace standins::engine {
namespace {

/// From this alpha on a pixel is drawn.
constexpr uint8_t kHalfOpaque = 128;
constexpr uint8_t kTransparent = 0;
constexpr uint8_t kOpaque = 255;
constexpr int32_t kCmykComponents = 4;

/// A sample blended onto paper, which is full intensity in grey and RGB and no ink in CMYK.
char OnPaper(char sample, uint8_t alpha, bool cmyk) {
  const int32_t value = static_cast<uint8_t>(sample);
  const int32_t paper = cmyk ? 0 : 255;
  return static_cast<char>((value * alpha + paper * (255 - alpha) + 127) / 255);
}

}  // namespace

HardMask ToHardMask(const PdfImage& image) {
  HardMask mask;
  mask.data = image.data;
  const size_t rowBytes = (static_cast<size_t>(image.width) + 7) / 8;
  mask.bits.assign(rowBytes * static_cast<size_t>(image.height), '\0');
  const bool cmyk = image.components == kCmykComponents;
  const size_t components = static_cast<size_t>(image.components);
  for (size_t pixel = 0; pixel < image.alpha.size(); ++pixel) {
    const auto alpha = static_cast<uint8_t>(image.alpha[pixel]);
    const size_t row = pixel / static_cast<size_t>(image.width);
    const size_t column = pixel % static_cast<size_t>(image.width);
    if (alpha < kHalfOpaque) {
      char& byte = mask.bits[row * rowBytes + column / 8];
      byte = static_cast<char>(byte | (0x80 >> (column % 8)));
      continue;
    }
    for (size_t c = 0; c < components && (pixel + 1) * components <= mask.data.size(); ++c) {
      char& sample = mask.data[pixel * components + c];
      sample = OnPaper(sample, alpha, cmyk);
    }
  }
  return mask;
}

bool HardMaskIsExact(const PdfImage& image) {
  for (const char sample : image.alpha) {
    const auto alpha = static_cast<uint8_t>(sample);
    if (alpha != kTransparent && alpha != kOpaque) return false;
  }
  return true;
}

}  // namespace standins::engine
