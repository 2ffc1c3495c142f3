// The frame size of an SWF movie, read from its uncompressed header.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vlmx {

class MediaFileOpener;

/// What reading an SWF header found.
enum class SwfHeaderStatus : int32_t {
  kRead = 0,
  kNotOpened = 1,
  kNoSignature = 2,
  kCompressed = 5,  // "CWS": the body is zlib-compressed and the size is not read
};

/// The frame size in pixels; every field 0 until a size is read, the third always 0.
struct SwfFrameSize {
  uint32_t height = 0;
  uint32_t width = 0;
  uint32_t third = 0;
};

/// The bytes of the header that hold the largest frame rectangle.
inline constexpr size_t kSwfHeaderBytes = 25;

/// Reads the frame rectangle from the first bytes of a file (fewer than 25 count as zero-filled).
/// A rectangle whose maximum lies below its minimum gives no size.
SwfHeaderStatus ParseSwfHeader(std::span<const uint8_t> firstBytes, SwfFrameSize& size);

/// Opens the file and reads its header.
SwfHeaderStatus ReadSwfHeader(std::u16string_view path, MediaFileOpener& opener, SwfFrameSize& size);

}  // namespace vlmx
