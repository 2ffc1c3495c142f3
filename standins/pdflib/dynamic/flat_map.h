// A map of a few entries kept as one sorted vector: no tree node per entry, one allocation for all.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace standins::pdflib {

/// A small map ordered by key; setting an existing key replaces its value.
template <typename Key, typename Value>
class FlatMap {
 public:
  using Entry = std::pair<Key, Value>;

  void Set(Key key, Value value) {
    const auto at = LowerBound(entries_, key);
    if (at != entries_.end() && at->first == key)
      at->second = std::move(value);
    else
      entries_.insert(at, Entry{key, std::move(value)});
  }

  /// The value of a key, or null when the key is not set.
  const Value* Find(Key key) const {
    const auto at = LowerBound(entries_, key);
    return at != entries_.end() && at->first == key ? &at->second : nullptr;
  }

  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  template <typename Entries>
  static auto LowerBound(Entries& entries, Key key) {
    return std::lower_bound(entries.begin(), entries.end(), key,
                            [](const Entry& entry, Key wanted) { return entry.first < wanted; });
  }

  std::vector<Entry> entries_;
};

}  // namespace standins::pdflib
