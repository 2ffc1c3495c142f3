// The K entry of a structure element or of the tree root: absent, a single kid, or an array.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

class ObjectStore;

/// Insertion index that puts a kid first.
inline constexpr int32_t kInsertFirst = -1;
/// Insertion index that puts a kid last.
inline constexpr int32_t kInsertLast = 0x7FFFFFFE;
/// Insertion index with which annotations and pages are appended.
inline constexpr int32_t kAppend = -2;

/// The K entry read once, for a walk over the kids; valid until the element's K changes.
class KidValues {
 public:
  KidValues(const ObjectStore& objects, NodeId element);

  size_t Count() const { return items_ != nullptr ? items_->size() : (single_ != kNullNode ? 1 : 0); }
  /// The K value of a kid; the null object past the end.
  NodeId At(size_t index) const {
    if (items_ != nullptr) return index < items_->size() ? (*items_)[index] : kNullNode;
    return index == 0 ? single_ : kNullNode;
  }

 private:
  const PackedVector<NodeId>* items_ = nullptr;
  NodeId single_ = kNullNode;
};

/// The number of kids.
size_t KidCount(const ObjectStore& objects, NodeId element);
/// The K value of a kid; the null object past the end.
NodeId KidValue(const ObjectStore& objects, NodeId element, size_t index);
/// Where a kid inserted "after index" goes among `count` kids: -1 first, past the end (and -2)
/// last.
size_t InsertPosition(int32_t afterIndex, size_t count);
/// Inserts a K value at a position, turning K into an array when it is not one.
void InsertKidValue(ObjectStore& objects, NodeId element, size_t position, NodeId value);
/// Removes the kid at a position.
void RemoveKidValue(ObjectStore& objects, NodeId element, size_t position);
/// The position of a K value (by node identity), or -1.
int64_t FindKidValue(const ObjectStore& objects, NodeId element, NodeId value);

}  // namespace standins::pdflib
