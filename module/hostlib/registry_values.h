// The registry values that the host-library loader reads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vlmx {

/// A text value under HKEY_LOCAL_MACHINE (REG_SZ or REG_EXPAND_SZ); nothing when the key or value
/// is missing or of another type. At most `maxBytes` bytes are read.
std::optional<std::u16string> ReadMachineString(std::u16string_view key, std::u16string_view value,
                                                uint32_t maxBytes);

/// A REG_DWORD value under HKEY_LOCAL_MACHINE; nothing when missing or of another type.
std::optional<uint32_t> ReadMachineDword(std::u16string_view key, std::u16string_view value);

}  // namespace vlmx
