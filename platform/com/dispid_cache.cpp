/*
 * Stores and finds dispatch ids in one process-wide map behind a reader-writer lock, so threads
 * that only look up do not block each other.
 */
#include "platform/com/dispid_cache.h"

#include <mutex>

namespace com::client {

DispIdCache& DispIdCache::Instance() {
  static DispIdCache cache;
  return cache;
}

std::optional<DISPID> DispIdCache::Find(const std::type_info& type, std::u16string_view name) const {
  std::shared_lock lock(mutex_);
  const auto found = ids_.find(LookupKey{&type, name});
  if (found == ids_.end()) return std::nullopt;
  return found->second;
}

void DispIdCache::Store(const std::type_info& type, std::u16string_view name, DISPID id) {
  std::unique_lock lock(mutex_);
  // Two threads can miss the same name and both arrive here; emplace then leaves the first entry.
  ids_.emplace(StoredKey{&type, std::u16string(name)}, id);
}

}  // namespace com::client
