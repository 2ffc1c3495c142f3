#include "platform/com/dispid_memo.h"

#include <cstdint>
#include <cstring>

namespace com::client {

namespace {

/// Spreads addresses that share their low bits (aligned objects, nearby literals).
constexpr uint64_t kAddressMix = 0x9E3779B97F4A7C15ull;

}  // namespace

DispIdMemo& DispIdMemo::OfThisThread() {
  thread_local DispIdMemo memo;
  return memo;
}

size_t DispIdMemo::IndexOf(const std::type_info& type, std::u16string_view name) noexcept {
  const uint64_t key = reinterpret_cast<uintptr_t>(name.data()) ^ (reinterpret_cast<uintptr_t>(&type) << 1) ^
                       static_cast<uint64_t>(name.size());
  return static_cast<size_t>((key * kAddressMix) >> 32) % kEntries;
}

std::optional<DISPID> DispIdMemo::Find(const std::type_info& type, std::u16string_view name) const {
  const Entry& entry = entries_[IndexOf(type, name)];
  if (entry.type != &type || entry.text != name.data() || entry.name.size() != name.size())
    return std::nullopt;
  if (std::memcmp(entry.name.data(), name.data(), name.size() * sizeof(char16_t)) != 0) return std::nullopt;
  return entry.id;
}

void DispIdMemo::Store(const std::type_info& type, std::u16string_view name, DISPID id) {
  Entry& entry = entries_[IndexOf(type, name)];
  entry.type = &type;
  entry.text = name.data();
  entry.name.assign(name);
  entry.id = id;
}

}  // namespace com::client
