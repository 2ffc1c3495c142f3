// A stored registry key: its values in the order of creation and its subkeys by folded name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/registry/operation.h"

namespace win::registry {

/// A named value of a key.
struct Value {
  std::u16string name;
  ValueData data;
};

/// One key of a stored tree.
class Key {
 public:
  explicit Key(std::u16string name, Key* parent = nullptr, bool isVolatile = false);

  const std::u16string& Name() const { return name_; }
  Key* Parent() const { return parent_; }
  bool IsVolatile() const { return volatile_; }
  /// True once the key left its tree; its handles then report ERROR_KEY_DELETED.
  bool IsDeleted() const { return deleted_; }

  /// The subkey of that name (without case), or null.
  std::shared_ptr<Key> Subkey(std::u16string_view name) const;
  /// The subkey of that name, made when missing; `created` tells which.
  std::shared_ptr<Key> AddSubkey(std::u16string_view name, bool isVolatile, bool& created);
  /// Takes a subkey and everything below it out of the tree.
  void RemoveSubkey(std::u16string_view name);
  /// Subkeys in alphabetical order, without case.
  const std::map<std::u16string, std::shared_ptr<Key>>& Subkeys() const { return subkeys_; }

  /// The value of that name (without case), or null.
  const Value* FindValue(std::u16string_view name) const;
  /// Sets a value; true when it was absent or differed.
  bool SetValue(std::u16string_view name, ValueData data);
  /// Removes a value; false when there was none.
  bool RemoveValue(std::u16string_view name);
  /// Values in the order of creation.
  const std::vector<Value>& Values() const { return values_; }

  /// The key's path below its tree's root, parts joined by backslashes.
  std::u16string Path() const;

 private:
  void MarkDeleted();

  std::u16string name_;
  Key* parent_;
  bool volatile_;
  bool deleted_ = false;
  std::map<std::u16string, std::shared_ptr<Key>> subkeys_;
  std::vector<Value> values_;
};

/// The parts of a subkey path. Fails (nothing) for a leading backslash or an empty part; one
/// trailing backslash is allowed.
bool SplitKeyPath(std::u16string_view path, std::vector<std::u16string_view>& parts);

}  // namespace win::registry
