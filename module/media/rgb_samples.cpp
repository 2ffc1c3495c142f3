#include "module/media/rgb_samples.h"

#include <limits>

namespace vlmx {

namespace {

constexpr int32_t kTrueColourBits = 24;
constexpr int64_t kMaxSampleBytes = std::numeric_limits<int32_t>::max();

/// Bytes per source pixel: 4 above 24 bits per pixel (the fourth is skipped), else 3.
int32_t SourceStep(const DibSection& bitmap) { return bitmap.bitsPerPixel > kTrueColourBits ? 4 : 3; }

bool CanConvert(const DibSection& bitmap) {
  if (bitmap.bits.empty() || bitmap.width <= 0 || bitmap.height <= 0) return false;
  if (bitmap.bitsPerPixel < kTrueColourBits) return false;
  const int64_t length = int64_t{bitmap.width} * 3 * bitmap.height;
  if (length > kMaxSampleBytes) return false;
  const int64_t rowBytes = int64_t{bitmap.width} * SourceStep(bitmap);
  if (bitmap.bytesPerRow < rowBytes) return false;
  const int64_t needed = int64_t{bitmap.bytesPerRow} * (bitmap.height - 1) + rowBytes;
  return needed <= static_cast<int64_t>(bitmap.bits.size());
}

void ConvertRow(const uint8_t* source, int32_t step, int32_t width, char* target) {
  for (int32_t x = 0; x < width; ++x, source += step, target += 3) {
    target[0] = static_cast<char>(source[2]);
    target[1] = static_cast<char>(source[1]);
    target[2] = static_cast<char>(source[0]);
  }
}

}  // namespace

std::optional<RgbSamples> BitmapToRgbSamples(const DibSection& bitmap) {
  if (!CanConvert(bitmap)) return std::nullopt;
  RgbSamples samples{bitmap.width, bitmap.height, {}};
  const size_t rowLength = static_cast<size_t>(bitmap.width) * 3;
  samples.bytes.assign(rowLength * static_cast<size_t>(bitmap.height), '\xFF');
  const int32_t step = SourceStep(bitmap);
  for (int32_t r = 0; r < bitmap.height; ++r) {
    const int32_t sourceRow = bitmap.bottomUp ? bitmap.height - 1 - r : r;
    const uint8_t* source =
        bitmap.bits.data() + static_cast<size_t>(sourceRow) * static_cast<size_t>(bitmap.bytesPerRow);
    ConvertRow(source, step, bitmap.width, samples.bytes.data() + rowLength * static_cast<size_t>(r));
  }
  return samples;
}

RgbSamples WhitePixel() { return {1, 1, std::string(3, '\xFF')}; }

}  // namespace vlmx
