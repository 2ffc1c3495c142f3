// The record layout of an enhanced metafile, checked before a player is given it.
#pragma once

#include <optional>
#include <string_view>

namespace standins::engine {

/// The length of the metafile up to the end of its end-of-file record, when its records are sound:
/// a header record first, then records of at least a type and a size, each size a multiple of four
/// that stays within the bytes, up to an end-of-file record. None when they are not.
std::optional<size_t> SoundEmfLength(std::string_view bytes);

}  // namespace standins::engine
