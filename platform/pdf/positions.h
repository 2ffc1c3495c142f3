// Insertion positions that the tables take for kids, content objects and annotations.
#pragma once

#include <cstdint>

namespace pdf {

/// An insertion position names the item after which the new one goes. -1 puts it first.
inline constexpr int32_t kInsertFirst = -1;
/// Puts the new item after the last one. A position past the end is clamped to the end.
inline constexpr int32_t kInsertLast = 0x7FFFFFFE;
/// Adds an annotation or a page after the last one.
inline constexpr int32_t kAfterLast = -2;

}  // namespace pdf
