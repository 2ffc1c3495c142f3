#include "module/media/swf_header.h"

#include <algorithm>
#include <array>
#include <memory>

#include "module/media/base_io.h"
#include "module/media/media_file_opener.h"

namespace vlmx {
namespace {

constexpr size_t kRectangleByte = 8;
constexpr int kFieldWidthBits = 5;
constexpr int32_t kTwipsPerPixel = 20;

using HeaderBytes = std::array<uint8_t, kSwfHeaderBytes>;

/// Reads bits most significant first from the rectangle that starts at byte 8.
class BitReader {
 public:
  explicit BitReader(const HeaderBytes& bytes) : bytes_(bytes) {}

  uint32_t Unsigned(int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 1 | NextBit();
    return value;
  }

  /// A two's complement field of `count` bits (0 to 31).
  int32_t Signed(int count) {
    if (count == 0) return 0;
    const uint32_t raw = Unsigned(count);
    const uint32_t sign = 1u << (count - 1);
    return static_cast<int32_t>(raw ^ sign) - static_cast<int32_t>(sign);
  }

 private:
  uint32_t NextBit() {
    const size_t byte = kRectangleByte + bit_ / 8;
    const uint32_t value = (bytes_[byte] >> (7 - bit_ % 8)) & 1u;
    ++bit_;
    return value;
  }

  const HeaderBytes& bytes_;
  size_t bit_ = 0;
};

bool HasSignature(const HeaderBytes& bytes, uint8_t first) {
  return bytes[0] == first && bytes[1] == 'W' && bytes[2] == 'S';
}

/// Max / 20 - min / 20, each division truncating; a negative extent is no extent.
uint32_t Extent(int32_t minimum, int32_t maximum) {
  const int32_t pixels = maximum / kTwipsPerPixel - minimum / kTwipsPerPixel;
  return pixels > 0 ? static_cast<uint32_t>(pixels) : 0;
}

}  // namespace

SwfHeaderStatus ParseSwfHeader(std::span<const uint8_t> firstBytes, SwfFrameSize& size) {
  HeaderBytes bytes{};
  std::copy_n(firstBytes.begin(), std::min(firstBytes.size(), bytes.size()), bytes.begin());
  if (HasSignature(bytes, 'C')) return SwfHeaderStatus::kCompressed;
  if (!HasSignature(bytes, 'F')) return SwfHeaderStatus::kNoSignature;
  BitReader bits(bytes);
  const int fieldBits = static_cast<int>(bits.Unsigned(kFieldWidthBits));
  const int32_t xMin = bits.Signed(fieldBits);
  const int32_t xMax = bits.Signed(fieldBits);
  const int32_t yMin = bits.Signed(fieldBits);
  const int32_t yMax = bits.Signed(fieldBits);
  size.width = Extent(xMin, xMax);
  size.height = Extent(yMin, yMax);
  size.third = 0;
  return SwfHeaderStatus::kRead;
}

SwfHeaderStatus ReadSwfHeader(std::u16string_view path, MediaFileOpener& opener, SwfFrameSize& size) {
  std::unique_ptr<BaseIO> stream;
  try {
    stream = opener.OpenForReading(path);
  } catch (const MediaStreamError&) {
  }
  if (stream == nullptr) return SwfHeaderStatus::kNotOpened;
  HeaderBytes bytes{};
  try {
    const int64_t got = stream->Read(bytes.data(), static_cast<int64_t>(bytes.size()));
    stream->Close();
    return ParseSwfHeader(std::span(bytes.data(), got > 0 ? static_cast<size_t>(got) : 0), size);
  } catch (const MediaStreamError&) {
    return SwfHeaderStatus::kNotOpened;
  }
}

}  // namespace vlmx
