// One character run of the run pass: where it starts and its character properties.
#pragma once

#include <cstdint>
#include <vector>

namespace vlmx {

/// A run in file order; the last record of a run list is a terminator with empty properties
/// whose fcStart is the end of the last run.
struct CharRunRecord {
  uint32_t fcStart = 0;       ///< Offset in the "WordDocument" stream where the run begins.
  std::vector<uint8_t> chpx;  ///< The run's property modifiers (grpprl), without the length byte.
};

/// The longest property list that a CHPX's one-byte length can hold.
inline constexpr size_t kMaxChpxLength = 255;

}  // namespace vlmx
