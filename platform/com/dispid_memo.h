// A thread's own memo of the dispatch ids it looked up, in front of DispIdCache.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/com/types.h"

namespace com::client {

/// Most client calls pass a literal name from one call site, so the memo finds an entry by the
/// class and by where the caller's name text lies: no hash of the text, no lock. The text is
/// compared as well, so a buffer that later holds another name never yields a wrong id. Entries
/// keep the name as the caller spelled it; a collision only replaces the older entry.
class DispIdMemo {
 public:
  /// The memo of the calling thread.
  static DispIdMemo& OfThisThread();

  /// The id remembered for the class and this very spelling of the name, if any. Inline: every
  /// call by name asks it.
  std::optional<DISPID> Find(const std::type_info& type, std::u16string_view name) const {
    const Entry& entry = entries_[IndexOf(type, name)];
    if (entry.type != &type || entry.text != name.data() || entry.name.size() != name.size())
      return std::nullopt;
    if (std::memcmp(entry.name.data(), name.data(), name.size() * sizeof(char16_t)) != 0) return std::nullopt;
    return entry.id;
  }
  /// Remembers an id that the shared cache or the object gave for the class and name.
  void Store(const std::type_info& type, std::u16string_view name, DISPID id);

 private:
  /// Entries of the memo; a collision only costs a look-up in the shared cache.
  static constexpr size_t kEntries = 1024;

  struct Entry {
    const std::type_info* type = nullptr;
    const char16_t* text = nullptr;
    std::u16string name;
    DISPID id = DISPID_UNKNOWN;
  };

  /// Spreads addresses that share their low bits (aligned objects, nearby literals).
  static constexpr uint64_t kAddressMix = 0x9E3779B97F4A7C15ull;

  static size_t IndexOf(const std::type_info& type, std::u16string_view name) noexcept {
    const uint64_t key = reinterpret_cast<uintptr_t>(name.data()) ^
                         (reinterpret_cast<uintptr_t>(&type) << 1) ^ static_cast<uint64_t>(name.size());
    return static_cast<size_t>((key * kAddressMix) >> 32) % kEntries;
  }

  std::array<Entry, kEntries> entries_;
};

}  // namespace com::client
