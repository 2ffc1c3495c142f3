#include "standins/pdflib/structure/kid_array.h"

#include <algorithm>

#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/objects/object_store.h"

namespace standins::pdflib {
namespace {

NodeId KOf(const ObjectStore& objects, NodeId element) { return objects.Get(element, "K"); }

bool IsArray(const ObjectStore& objects, NodeId node) { return objects.KindOf(node) == Kind::kArray; }

}  // namespace

size_t KidCount(const ObjectStore& objects, NodeId element) {
  const NodeId k = KOf(objects, element);
  if (k == kNullNode) return 0;
  return IsArray(objects, k) ? objects.Length(k) : 1;
}

NodeId KidValue(const ObjectStore& objects, NodeId element, size_t index) {
  const NodeId k = KOf(objects, element);
  if (k == kNullNode) return kNullNode;
  if (IsArray(objects, k)) return objects.Item(k, static_cast<int64_t>(index));
  return index == 0 ? k : kNullNode;
}

size_t InsertPosition(int32_t afterIndex, size_t count) {
  if (afterIndex < kInsertFirst) return count;
  return std::min(static_cast<size_t>(int64_t{afterIndex} + 1), count);
}

void InsertKidValue(ObjectStore& objects, NodeId element, size_t position, NodeId value) {
  NodeId k = KOf(objects, element);
  if (!IsArray(objects, k)) {
    const NodeId array = objects.NewArray(2);
    if (k != kNullNode) objects.Append(array, k);
    objects.Put(element, "K", array);
    k = array;
  }
  objects.InsertItem(k, static_cast<int64_t>(position), value);
}

void RemoveKidValue(ObjectStore& objects, NodeId element, size_t position) {
  const NodeId k = KOf(objects, element);
  if (IsArray(objects, k)) return objects.RemoveItem(k, static_cast<int64_t>(position));
  if (k == kNullNode || position != 0) Raise(ErrorCode::kBadIndex, "remove kid");
  objects.Remove(element, AtomOf("K"));
}

int64_t FindKidValue(const ObjectStore& objects, NodeId element, NodeId value) {
  const NodeId k = KOf(objects, element);
  if (k == kNullNode) return -1;
  if (!IsArray(objects, k)) return k == value ? 0 : -1;
  return objects.FindItem(k, value);
}

}  // namespace standins::pdflib
