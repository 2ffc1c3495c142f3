/*
 * Reads big-endian numbers from a stream and moves its position, without a buffer, so readers over
 * one stream share the position. Running out of data gives an empty value or false and also sets
 * ranOut_.
 */
#include "module/media/mp4_reader.h"

#include "module/media/base_io.h"

namespace vlmx {

std::optional<uint64_t> Mp4Reader::ReadUnsigned(int byteCount) {
  uint64_t value = 0;
  for (int i = 0; i < byteCount; ++i) {
    uint8_t byte = 0;
    if (stream_.Read(&byte, 1) != 1) {
      // Bytes already taken for this number stay consumed.
      ranOut_ = true;
      return std::nullopt;
    }
    // The first byte ends up highest: 00 00 01 02 gives 258.
    value = value << 8 | byte;
  }
  return value;
}

std::optional<uint8_t> Mp4Reader::ReadU8() {
  const auto value = ReadUnsigned(1);
  if (!value) return std::nullopt;
  return static_cast<uint8_t>(*value);
}

std::optional<uint16_t> Mp4Reader::ReadU16() {
  const auto value = ReadUnsigned(2);
  if (!value) return std::nullopt;
  return static_cast<uint16_t>(*value);
}

std::optional<uint32_t> Mp4Reader::ReadU32() {
  const auto value = ReadUnsigned(4);
  if (!value) return std::nullopt;
  return static_cast<uint32_t>(*value);
}

std::optional<int64_t> Mp4Reader::ReadI64() {
  const auto value = ReadUnsigned(8);
  if (!value) return std::nullopt;
  // A value with its top bit set turns negative, which callers test for.
  return static_cast<int64_t>(*value);
}

bool Mp4Reader::Skip(int64_t count) {
  const int64_t position = Position();
  const int64_t size = stream_.GetSize();
  // Compared by subtraction, since position + count could overflow for a huge count.
  if (count < 0 || position < 0 || count > size - position) {
    ranOut_ = true;
    // Left at the end so that a later read finds no data either.
    stream_.Seek(0, SeekOrigin::kEnd);
    return false;
  }
  stream_.Seek(position + count, SeekOrigin::kStart);
  return true;
}

int64_t Mp4Reader::Position() { return stream_.Tell(); }

void Mp4Reader::SeekTo(int64_t position) { stream_.Seek(position, SeekOrigin::kStart); }

}  // namespace vlmx
