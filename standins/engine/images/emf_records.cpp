#include "standins/engine/images/emf_records.h"

#include <cstdint>

namespace standins::engine {
namespace {

constexpr uint32_t kHeaderRecord = 1;
constexpr uint32_t kEndOfFileRecord = 14;
/// A record's type and size, the least any record holds.
constexpr size_t kRecordHeaderSize = 8;
/// The header record up to its palette fields, the least a player reads of it.
constexpr size_t kMinHeaderRecordSize = 88;
constexpr size_t kRecordAlignment = 4;

uint32_t LittleEndian32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i)
    value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  return value;
}

/// The size of the record at `at`, when it is a whole record within the bytes.
std::optional<size_t> RecordSize(std::string_view bytes, size_t at) {
  if (bytes.size() - at < kRecordHeaderSize) return std::nullopt;
  const size_t size = LittleEndian32(bytes, at + 4);
  if (size < kRecordHeaderSize || size % kRecordAlignment != 0 || size > bytes.size() - at)
    return std::nullopt;
  return size;
}

}  // namespace

std::optional<size_t> SoundEmfLength(std::string_view bytes) {
  const std::optional<size_t> header = RecordSize(bytes, 0);
  if (!header || LittleEndian32(bytes, 0) != kHeaderRecord || *header < kMinHeaderRecordSize)
    return std::nullopt;
  for (size_t at = *header; at < bytes.size();) {
    const std::optional<size_t> size = RecordSize(bytes, at);
    if (!size) return std::nullopt;
    if (LittleEndian32(bytes, at) == kEndOfFileRecord) return at + *size;
    at += *size;
  }
  return std::nullopt;
}

}  // namespace standins::engine
