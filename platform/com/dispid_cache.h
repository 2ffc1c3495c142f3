// The dispatch ids that client calls have looked up, by implementing class and member name.
#pragma once

#include <functional>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "platform/com/ascii_case.h"
#include "platform/com/types.h"

namespace com::client {

/// Ids depend on the class that implements an object, not on the object: one lookup per class
/// and name serves every object of it. Names compare without ASCII case, as GetIDsOfNames does.
/// Lookups make no string and take the lock shared.
class DispIdCache {
 public:
  /// The one cache of the process.
  static DispIdCache& Instance();

  /// The id stored for the class and name, if any.
  std::optional<DISPID> Find(const std::type_info& type, std::u16string_view name) const;
  /// Remembers an id; a second store of the same class and name keeps the first.
  void Store(const std::type_info& type, std::u16string_view name, DISPID id);

 private:
  // A class is known by the address of its type_info: a class whose type_info is duplicated
  // across libraries only gets a second entry, never a wrong id.
  template <typename Text>
  struct Key {
    const std::type_info* type;
    Text name;
  };
  using StoredKey = Key<std::u16string>;
  using LookupKey = Key<std::u16string_view>;

  struct KeyHash {
    using is_transparent = void;
    size_t operator()(const StoredKey& key) const noexcept { return Hash(key.type, key.name); }
    size_t operator()(const LookupKey& key) const noexcept { return Hash(key.type, key.name); }
    static size_t Hash(const std::type_info* type, std::u16string_view name) noexcept {
      return HashAsciiCase(name) ^ std::hash<const void*>()(type);
    }
  };
  struct KeyEqual {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const noexcept {
      // Callers mostly spell a name one way: the plain comparison settles most lookups.
      return a.type == b.type && (std::u16string_view(a.name) == b.name || EqualsAsciiCase(a.name, b.name));
    }
  };

  mutable std::shared_mutex mutex_;
  std::unordered_map<StoredKey, DISPID, KeyHash, KeyEqual> ids_;
};

}  // namespace com::client
