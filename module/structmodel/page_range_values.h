// The page-range VARIANT of the settings: a vector of 32-bit integers read as pairs.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/com/variant.h"

namespace vlmx {

/// The integers of a VT_ARRAY|VT_I4 value with a data block; nothing for any other value.
std::optional<std::vector<int32_t>> PageRangeValues(const com::VARIANT& range);

}  // namespace vlmx
