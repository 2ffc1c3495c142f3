// Little-endian writes into a growing byte buffer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "standins/document/word97/word97_content.h"

namespace standins::document::word97 {

// Writes the low byte first, so 0xA5EC is stored as EC A5. A write past the end grows the buffer
// and fills the gap with zeros; one inside it overwrites in place.
inline void Put16(Bytes& bytes, size_t at, uint16_t value) {
  if (bytes.size() < at + 2) bytes.resize(at + 2);
  bytes[at] = static_cast<uint8_t>(value);
  bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

inline void Put32(Bytes& bytes, size_t at, uint32_t value) {
  if (bytes.size() < at + 4) bytes.resize(at + 4);
  for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Writing at the current size makes the buffer grow by the value's width.
inline void Append16(Bytes& bytes, uint16_t value) { Put16(bytes, bytes.size(), value); }
inline void Append32(Bytes& bytes, uint32_t value) { Put32(bytes, bytes.size(), value); }

}  // namespace standins::document::word97
