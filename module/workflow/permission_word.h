// The permissions entry P of the encryption dictionary, from the add-in's permission settings.
#pragma once

#include <cstdint>

namespace vlmx {

struct SecuritySettings;

/// The key length (in bytes) up to which the 40-bit permission layout applies.
inline constexpr int32_t kFortyBitKeyLength = 5;

/// All bits set, less those the settings forbid. With a 40-bit key printing covers both print
/// settings and copying covers accessibility; bits 9, 11 and 12 stay set.
uint32_t PermissionWord(const SecuritySettings& settings);

}  // namespace vlmx
