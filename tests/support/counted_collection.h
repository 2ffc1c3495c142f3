// CountedCollection: a double of a Word collection that is only counted (Comments, Footnotes,
// Endnotes, Hyperlinks, Bookmarks).
#pragma once

#include <cstdint>

#include "platform/com/dispatch_object.h"
#include "platform/com/member_binding.h"

namespace test_support {

/// A collection whose only member is Count.
class CountedCollection : public com::DispatchObject<CountedCollection> {
 public:
  explicit CountedCollection(int32_t count = 0) : count_(count) {}
  static const com::MemberTable& Members() {
    using M = com::Member<CountedCollection>;
    static const com::MemberTable table(u"Counted", {M::Get(u"Count", &CountedCollection::Count)});
    return table;
  }
  int32_t Count() { return count_; }

 private:
  int32_t count_;
};

}  // namespace test_support
