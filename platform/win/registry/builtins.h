// The values that make the host product, its converter and Word look installed.
#pragma once

#include "platform/win/registry/operation.h"

namespace win::registry {

/// The built-in values, as operations on empty trees.
Operations BuiltinValues();

/// Whether keys at or below this path are kept in memory only (the PDF printer's job control).
bool IsVolatilePath(Hive hive, std::u16string_view keyPath);

}  // namespace win::registry
