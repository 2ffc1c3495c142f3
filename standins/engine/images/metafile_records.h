// The record layout of enhanced and Windows metafiles, checked before a player is given one: the
// players trust the sizes and offsets they read.
#pragma once

#include <optional>
#include <string_view>

namespace standins::engine {

/// The length of the enhanced metafile up to the end of its end-of-file record, when its records
/// are sound: a header record first, whose description and pixel format lie within it, then
/// records of at least a type and a size, each size a multiple of four that stays within the
/// bytes, up to an end-of-file record. None when they are not.
std::optional<size_t> SoundEmfLength(std::string_view bytes);

/// The length of the Windows metafile (after its placeable header, if any) up to the end of its
/// end-of-file record, when its records are sound: the header's largest record within the bytes,
/// and records of at least a size and a function, none larger than that, up to an end-of-file
/// record. None when they are not.
std::optional<size_t> SoundWmfLength(std::string_view bytes);

}  // namespace standins::engine
