// One change to the registry, as a .reg file writes it and as the built-in values are listed.
#pragma once

#include <string>
#include <vector>

#include "platform/win/types.h"

namespace win::registry {

/// The two stored trees; HKEY_CLASSES_ROOT is the subkey Software\Classes of the machine's tree.
enum class Hive { LocalMachine, CurrentUser };

/// The typed contents of one value.
struct ValueData {
  DWORD type = 0;
  std::vector<BYTE> bytes;
  bool operator==(const ValueData&) const = default;
};

/// A key made, a key tree removed, a value set or a value removed.
struct Operation {
  enum class Kind { CreateKey, DeleteKey, SetValue, DeleteValue };
  Kind kind = Kind::CreateKey;
  Hive hive = Hive::LocalMachine;
  std::u16string keyPath;    ///< Below the hive, parts joined by backslashes, without leading one.
  std::u16string valueName;  ///< Empty for the key's default value.
  ValueData value;           ///< For SetValue.
};

using Operations = std::vector<Operation>;

}  // namespace win::registry
