// Where the host's converter is installed; its sibling files are found from there.
#pragma once

#include <string>
#include <string_view>

#include "platform/win/module_table.h"

namespace vlmx {

/// The converter's install folder without a trailing backslash; empty when the registry holds
/// none (an empty answer is not kept, so a later call reads the registry again).
std::u16string GetConverterInstallPath();

/// The library `fileName` when it is loaded already, else loaded from the converter's install
/// folder followed by `relativePath`; null when neither works. The caller never frees it.
win::HMODULE FindOrLoadConverterSibling(std::u16string_view fileName, std::u16string_view relativePath);

}  // namespace vlmx
