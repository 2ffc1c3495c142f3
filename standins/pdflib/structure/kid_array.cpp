#include "standins/pdflib/structure/kid_array.h"

#include <algorithm>
#include <variant>

#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/objects/object_store.h"
#include "standins/pdflib/structure/structure_atoms.h"

namespace standins::pdflib {
namespace {

NodeId KOf(const ObjectStore& objects, NodeId element) {
  return objects.Get(element, structure_atoms::kKids);
}

bool IsArray(const ObjectStore& objects, NodeId node) { return objects.KindOf(node) == Kind::kArray; }

}  // namespace

KidValues::KidValues(const ObjectStore& objects, NodeId element) {
  const NodeId k = KOf(objects, element);
  // The K node is loaded once: whether it is an array and its items come from the same value.
  if (const auto* array = std::get_if<ArrayValue>(&objects.At(k).value)) {
    items_ = &array->items;
  } else {
    single_ = k;
  }
}

size_t KidCount(const ObjectStore& objects, NodeId element) { return KidValues(objects, element).Count(); }

NodeId KidValue(const ObjectStore& objects, NodeId element, size_t index) {
  return KidValues(objects, element).At(index);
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
    objects.Put(element, structure_atoms::kKids, array);
    k = array;
  }
  objects.InsertItem(k, static_cast<int64_t>(position), value);
}

void RemoveKidValue(ObjectStore& objects, NodeId element, size_t position) {
  const NodeId k = KOf(objects, element);
  if (IsArray(objects, k)) return objects.RemoveItem(k, static_cast<int64_t>(position));
  if (k == kNullNode || position != 0) Raise(ErrorCode::kBadIndex, "remove kid");
  objects.Remove(element, structure_atoms::kKids);
}

int64_t FindKidValue(const ObjectStore& objects, NodeId element, NodeId value) {
  const NodeId k = KOf(objects, element);
  if (k == kNullNode) return -1;
  if (!IsArray(objects, k)) return k == value ? 0 : -1;
  return objects.FindItem(k, value);
}

}  // namespace standins::pdflib
