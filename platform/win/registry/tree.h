// The two stored trees, and how operations change them and describe their differences.
#pragma once

#include <memory>

#include "platform/win/registry/key.h"
#include "platform/win/registry/operation.h"

namespace win::registry {

/// The machine's and the user's keys.
struct Tree {
  std::shared_ptr<Key> localMachine = std::make_shared<Key>(u"HKEY_LOCAL_MACHINE");
  std::shared_ptr<Key> currentUser = std::make_shared<Key>(u"HKEY_CURRENT_USER");

  /// The root key of a hive.
  const std::shared_ptr<Key>& Root(Hive hive) const {
    return hive == Hive::LocalMachine ? localMachine : currentUser;
  }
};

/// The key at a path below a hive, made with the keys above it when missing; null for a bad path.
std::shared_ptr<Key> MakeKey(const Tree& tree, Hive hive, std::u16string_view keyPath);

/// Carries out one operation; operations on bad paths and missing keys change nothing.
void Apply(Tree& tree, const Operation& operation);

/// The operations that turn `base` into `changed`, leaving out volatile keys and empty keys that
/// `base` lacks.
Operations Difference(const Tree& base, const Tree& changed);

}  // namespace win::registry
