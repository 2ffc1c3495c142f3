/*
 * Converts a bitmap section of several depths into packed RGB rows. CanConvert checks depth, size
 * and buffer length once, up front, and the row and pixel helpers rely on this and test no bounds
 * of the pixel data. BitmapToRgbSamples then picks the source row for each target row, and
 * ConvertRow chooses the pixel format.
 */
#include "module/media/rgb_samples.h"

#include <limits>

#include "platform/win/bitmaps.h"

namespace vlmx {

namespace {

constexpr int64_t kMaxSampleBytes = std::numeric_limits<int32_t>::max();
constexpr int32_t kHighColourBits = 16;
constexpr int32_t kTrueColourBits = 24;
/// A 16-bit pixel holds five bits each of red, green and blue, red highest.
constexpr uint32_t kFiveBits = 0x1F;

/// Bytes a row of pixels takes, without the padding of the scan line.
int64_t PixelBytesOfRow(const DibSection& bitmap) {
  if (bitmap.bitsPerPixel > kTrueColourBits) return int64_t{bitmap.width} * 4;  // the fourth is skipped
  // Rounds up to whole bytes: 10 pixels of 1 bit take (10 + 7) / 8 = 2 bytes.
  return (int64_t{bitmap.width} * bitmap.bitsPerPixel + 7) / 8;
}

bool IsIndexed(const DibSection& bitmap) { return win::IsIndexedDepth(bitmap.bitsPerPixel); }

/// An indexed bitmap needs its table to be read.
bool KnownDepth(const DibSection& bitmap) {
  return win::IsDibDepth(bitmap.bitsPerPixel) && (!IsIndexed(bitmap) || !bitmap.colours.empty());
}

bool CanConvert(const DibSection& bitmap) {
  if (bitmap.bits.empty() || bitmap.width <= 0 || bitmap.height <= 0 || !KnownDepth(bitmap)) return false;
  const int64_t length = int64_t{bitmap.width} * 3 * bitmap.height;
  if (length > kMaxSampleBytes) return false;
  const int64_t rowBytes = PixelBytesOfRow(bitmap);
  // Rows shorter than their pixels would make one row read into the next.
  if (bitmap.bytesPerRow < rowBytes) return false;
  // The last row needs only its pixels, not its padding. Two rows of 3 pixels at 24 bits, 12 bytes
  // apart, need 12 + 9 = 21 bytes, not 24.
  const int64_t needed = int64_t{bitmap.bytesPerRow} * (bitmap.height - 1) + rowBytes;
  return needed <= static_cast<int64_t>(bitmap.bits.size());
}

// Takes the colour as 0xRRGGBB, the layout that the colour table entries and HighColour share.
void PutRgb(uint32_t rgb, char* target) {
  target[0] = static_cast<char>(rgb >> 16 & 0xFF);
  target[1] = static_cast<char>(rgb >> 8 & 0xFF);
  target[2] = static_cast<char>(rgb & 0xFF);
}

/// The colour of pixel x of an indexed row; an index past the table is black.
uint32_t IndexedColour(const DibSection& bitmap, const uint8_t* row, int32_t x) {
  const int32_t bits = bitmap.bitsPerPixel;
  const int64_t bitOffset = int64_t{x} * bits;
  const uint8_t byte = row[bitOffset / 8];
  // The leftmost pixel sits in the highest bits. At 4 bits the byte 0xA3 gives 10 for pixel 0
  // (shift 4) and 3 for pixel 1 (shift 0).
  const int shift = 8 - bits - static_cast<int>(bitOffset % 8);
  const size_t index = static_cast<size_t>(byte >> shift & ((1 << bits) - 1));
  return index < bitmap.colours.size() ? bitmap.colours[index] : 0;
}

// Scales 0-31 to 0-255 with rounding, so that full intensity stays full: 31 gives 255, 16 gives
// 4095 / 31 = 132, and 0 stays 0.
uint32_t Widened(uint32_t fiveBits) { return (fiveBits * 255 + kFiveBits / 2) / kFiveBits; }

uint32_t HighColour(const uint8_t* pixel) {
  // The low byte comes first: the bytes 00 7C make 0x7C00, whose top five bits are 31, so the
  // pixel is pure red.
  const uint32_t value = uint32_t{pixel[0]} | uint32_t{pixel[1]} << 8;
  return Widened(value >> 10 & kFiveBits) << 16 | Widened(value >> 5 & kFiveBits) << 8 |
         Widened(value & kFiveBits);
}

void ConvertRow(const DibSection& bitmap, const uint8_t* source, char* target) {
  // The step matters only to the last branch below, which handles 24 and 32 bits; the other depths
  // compute their own offsets.
  const int32_t step = bitmap.bitsPerPixel > kTrueColourBits ? 4 : 3;
  for (int32_t x = 0; x < bitmap.width; ++x, target += 3) {
    if (IsIndexed(bitmap)) {
      PutRgb(IndexedColour(bitmap, source, x), target);
    } else if (bitmap.bitsPerPixel == kHighColourBits) {
      PutRgb(HighColour(source + 2 * static_cast<size_t>(x)), target);
    } else {
      const uint8_t* pixel = source + static_cast<size_t>(x) * static_cast<size_t>(step);
      // The source stores blue, green, red, so the outer two bytes change places: 10 20 30 becomes
      // 30 20 10.
      target[0] = static_cast<char>(pixel[2]);
      target[1] = static_cast<char>(pixel[1]);
      target[2] = static_cast<char>(pixel[0]);
    }
  }
}

}  // namespace

std::optional<RgbSamples> BitmapToRgbSamples(const DibSection& bitmap) {
  if (!CanConvert(bitmap)) return std::nullopt;
  RgbSamples samples{bitmap.width, bitmap.height, {}};
  const size_t rowLength = static_cast<size_t>(bitmap.width) * 3;
  samples.bytes.assign(rowLength * static_cast<size_t>(bitmap.height), '\xFF');
  for (int32_t r = 0; r < bitmap.height; ++r) {
    // A bottom-up bitmap stores its last row first: with a height of 3, target row 0 reads source
    // row 2.
    const int32_t sourceRow = bitmap.bottomUp ? bitmap.height - 1 - r : r;
    const uint8_t* source =
        bitmap.bits.data() + static_cast<size_t>(sourceRow) * static_cast<size_t>(bitmap.bytesPerRow);
    ConvertRow(bitmap, source, samples.bytes.data() + rowLength * static_cast<size_t>(r));
  }
  return samples;
}

// Three bytes of FF match the 1 x 1 size, as NewPosterXObject takes width, height and byte count
// from the samples separately.
RgbSamples WhitePixel() { return {1, 1, std::string(3, '\xFF')}; }

}  // namespace vlmx
