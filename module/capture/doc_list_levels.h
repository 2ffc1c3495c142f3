// List levels (LVL records) of the list table: their character modifiers lose their colours, so
// that every list number shows its paragraph's colour id.
#pragma once

#include <cstdint>
#include <span>

namespace vlmx {

/// The bytes of one LSTF record, and of the LVLF that starts each level.
inline constexpr size_t kListRecordSize = 28;
inline constexpr size_t kLevelHeaderSize = 28;

/// Clears sprmCIco and sprmCCv in the character modifiers of each level of `listCount` lists,
/// whose LSTF records (after the count) are `lists` and whose level data is `levels`. A level
/// stops being walked once both have been cleared in it. True when anything was cleared.
/// Throws "Corrupt List Structure" for a non-character modifier, and for records or levels that
/// run past the data.
bool ClearListLevelColors(std::span<const uint8_t> lists, size_t listCount, std::span<uint8_t> levels);

}  // namespace vlmx
