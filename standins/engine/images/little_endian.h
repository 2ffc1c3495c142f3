// Little-endian integers of a metafile's records, read byte by byte from its bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace standins::engine {

/// The 32-bit value at `at`; the caller has checked that four bytes are there.
inline uint32_t LittleEndian32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i)
    value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  return value;
}

/// The 16-bit value at `at`; the caller has checked that two bytes are there.
inline uint16_t LittleEndian16(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

}  // namespace standins::engine
