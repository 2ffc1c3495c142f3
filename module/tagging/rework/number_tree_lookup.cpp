#include "module/tagging/rework/number_tree_lookup.h"

#include <cstdint>
#include <optional>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/pdf_obj.h"

namespace vlmx {

namespace {

pdf::Object NullObject() { return CallHost(pdf::PdfObj::Null); }

bool IsOfType(pdf::Object object, pdf::ObjectType type) {
  return CallHost(pdf::PdfObj::Type, object) == type;
}

/// The entry of a dictionary when it is an array; nothing otherwise.
std::optional<pdf::Object> ArrayEntry(pdf::Object dictionary, const char* key) {
  const pdf::Object entry = CallHost(pdf::PdfObj::DictGetByKey, dictionary, key);
  if (!IsOfType(entry, pdf::ObjectType::Array)) return std::nullopt;
  return entry;
}

int32_t IntegerAt(pdf::Object array, int32_t index) {
  return CallHost(pdf::PdfObj::IntegerValue, CallHost(pdf::PdfObj::ArrayGet, array, index));
}

/// The middle of a search range, as the tree's writers expect it to be chosen.
int32_t Middle(int32_t low, int32_t high) { return low == high ? low : low + (high - low) / 2; }

/// Binary search of a leaf's key/value pairs.
pdf::Object SearchNums(pdf::Object nums, int32_t key) {
  int32_t low = 0;
  int32_t high = CallHost(pdf::PdfObj::ArrayLength, nums) / 2 - 1;
  while (low <= high) {
    const int32_t mid = Middle(low, high);
    const int32_t found = IntegerAt(nums, 2 * mid);
    if (found == key) return CallHost(pdf::PdfObj::ArrayGet, nums, 2 * mid + 1);
    if (found > key)
      high = mid - 1;
    else
      low = mid + 1;
  }
  return NullObject();
}

/// Binary search of an intermediate node's kids by their limits; descends into the first kid
/// whose range holds the key and does not look at its siblings.
pdf::Object SearchKids(pdf::Object kids, pdf::Object key, int32_t keyValue) {
  int32_t low = 0;
  int32_t high = CallHost(pdf::PdfObj::ArrayLength, kids) - 1;
  while (low <= high) {
    const int32_t mid = Middle(low, high);
    const pdf::Object kid = CallHost(pdf::PdfObj::ArrayGet, kids, mid);
    const pdf::Object limits = CallHost(pdf::PdfObj::DictGetByKey, kid, "Limits");
    if (keyValue < IntegerAt(limits, 0))
      high = mid - 1;
    else if (keyValue <= IntegerAt(limits, 1))
      return LookupNumberTree(kid, key);
    else
      low = mid + 1;
  }
  return NullObject();
}

bool HasEntry(pdf::Object dictionary, const char* key) {
  return CallHost(pdf::PdfObj::DictHas, dictionary, MakeAtom(key));
}

/// A node with "Nums" is a leaf and is searched there only, even when it also has "Kids".
pdf::Object LookupInNode(pdf::Object node, pdf::Object key) {
  if (!IsOfType(node, pdf::ObjectType::Dictionary)) return NullObject();
  const int32_t keyValue = CallHost(pdf::PdfObj::IntegerValue, key);
  if (HasEntry(node, "Nums")) {
    const auto nums = ArrayEntry(node, "Nums");
    return nums ? SearchNums(*nums, keyValue) : NullObject();
  }
  if (HasEntry(node, "Kids")) {
    const auto kids = ArrayEntry(node, "Kids");
    return kids ? SearchKids(*kids, key, keyValue) : NullObject();
  }
  return NullObject();
}

}  // namespace

pdf::Object LookupNumberTree(pdf::Object node, pdf::Object key) {
  pdf::Object result;
  if (!TryHostStep("LookupNumberTree", [&] { result = LookupInNode(node, key); })) return NullObject();
  return result;
}

}  // namespace vlmx
