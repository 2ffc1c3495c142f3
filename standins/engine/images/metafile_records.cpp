#include "standins/engine/images/metafile_records.h"

#include <algorithm>
#include <cstdint>

#include "standins/engine/images/little_endian.h"

namespace standins::engine {
namespace {

constexpr uint32_t kEmfHeaderRecord = 1;
constexpr uint32_t kEmfEndOfFileRecord = 14;
/// A record's type and size, the least any record holds.
constexpr size_t kEmfRecordHeaderSize = 8;
/// The header record up to its palette fields, the least a player reads of it; then its optional
/// pixel format fields.
constexpr size_t kMinEmfHeaderSize = 88;
constexpr size_t kEmfHeaderWithPixelFormat = 100;
constexpr size_t kEmfDescriptionCountAt = 60, kEmfDescriptionOffsetAt = 64;
constexpr size_t kEmfPixelFormatSizeAt = 88, kEmfPixelFormatOffsetAt = 92;
constexpr size_t kEmfRecordAlignment = 4;
/// The description is UTF-16 text, read unit by unit.
constexpr uint64_t kUtf16Unit = 2;

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr size_t kPlaceableHeaderSize = 22;
constexpr size_t kWmfHeaderSize = 18;
constexpr size_t kWmfMaxRecordAt = 12;
/// A record's size (in 16-bit words) and function, the least any record holds.
constexpr uint64_t kWmfMinRecordWords = 3;
constexpr uint16_t kWmfEndOfFileFunction = 0;

/// The size of the record at `at`, when it is a whole record within the bytes.
std::optional<size_t> EmfRecordSize(std::string_view bytes, size_t at) {
  if (bytes.size() - at < kEmfRecordHeaderSize) return std::nullopt;
  const size_t size = LittleEndian32(bytes, at + 4);
  if (size < kEmfRecordHeaderSize || size % kEmfRecordAlignment != 0 || size > bytes.size() - at)
    return std::nullopt;
  return size;
}

/// Whether `count` bytes from `offset` lie within the header record, after its fixed fields. An
/// offset of zero states nothing; any other is read from, even for a count of zero, so at least
/// `least` bytes must lie there.
bool WithinHeader(uint64_t offset, uint64_t count, uint64_t least, size_t headerSize) {
  if (offset == 0 && count == 0) return true;
  return offset >= kMinEmfHeaderSize && offset + std::max(count, least) <= headerSize;
}

bool EmfHeaderIsSound(std::string_view bytes, size_t headerSize) {
  if (LittleEndian32(bytes, 0) != kEmfHeaderRecord || headerSize < kMinEmfHeaderSize) return false;
  const uint64_t descriptionBytes = uint64_t{LittleEndian32(bytes, kEmfDescriptionCountAt)} * 2;
  if (!WithinHeader(LittleEndian32(bytes, kEmfDescriptionOffsetAt), descriptionBytes, kUtf16Unit, headerSize))
    return false;
  if (headerSize < kEmfHeaderWithPixelFormat) return true;
  return WithinHeader(LittleEndian32(bytes, kEmfPixelFormatOffsetAt),
                      LittleEndian32(bytes, kEmfPixelFormatSizeAt), 0, headerSize);
}

}  // namespace

std::optional<size_t> SoundEmfLength(std::string_view bytes) {
  const std::optional<size_t> header = EmfRecordSize(bytes, 0);
  if (!header || !EmfHeaderIsSound(bytes, *header)) return std::nullopt;
  for (size_t at = *header; at < bytes.size();) {
    const std::optional<size_t> size = EmfRecordSize(bytes, at);
    if (!size) return std::nullopt;
    if (LittleEndian32(bytes, at) == kEmfEndOfFileRecord) return at + *size;
    at += *size;
  }
  return std::nullopt;
}

std::optional<size_t> SoundWmfLength(std::string_view bytes) {
  size_t at = bytes.size() >= 4 && LittleEndian32(bytes, 0) == kPlaceableKey ? kPlaceableHeaderSize : 0;
  if (bytes.size() < at + kWmfHeaderSize) return std::nullopt;
  const uint64_t maxRecordWords = LittleEndian32(bytes, at + kWmfMaxRecordAt);
  if (maxRecordWords < kWmfMinRecordWords || maxRecordWords * 2 > bytes.size()) return std::nullopt;
  for (at += kWmfHeaderSize; bytes.size() - at >= kWmfMinRecordWords * 2;) {
    const uint64_t words = LittleEndian32(bytes, at);
    if (words < kWmfMinRecordWords || words > maxRecordWords || words * 2 > bytes.size() - at)
      return std::nullopt;
    if (LittleEndian16(bytes, at + 4) == kWmfEndOfFileFunction) return at + words * 2;
    at += words * 2;
  }
  return std::nullopt;
}

}  // namespace standins::engine
