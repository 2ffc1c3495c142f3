// Whether the user has switched from the classic desktop mail client to the new one, which the
// add-in cannot drive.
#pragma once

#include <string>
#include <string_view>

#include "platform/win/registry.h"

namespace vlmx {

/// True when the installed client's version has "UseNewOutlook" set to 1.
bool IsNewOutlookInUse();

/// A REG_SZ or REG_EXPAND_SZ value of at most 260 bytes; empty when it cannot be read.
std::u16string ReadRegistryString(win::HKEY root, std::u16string_view subKey, std::u16string_view name);

}  // namespace vlmx
