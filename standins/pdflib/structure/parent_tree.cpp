#include "standins/pdflib/structure/parent_tree.h"

#include <algorithm>

#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/objects/object_store.h"
#include "standins/pdflib/structure/structure_atoms.h"
#include "standins/pdflib/structure/structure_tree.h"

namespace standins::pdflib {
namespace {

namespace atoms = structure_atoms;

/// Number trees nest only a few levels; a deeper one is taken for a loop.
constexpr int kMaxTreeDepth = 32;

int64_t IntegerOr(const ObjectStore& objects, NodeId node, int64_t fallback) {
  const Kind kind = objects.KindOf(node);
  return kind == Kind::kInteger || kind == Kind::kReal ? objects.IntegerOf(node) : fallback;
}

NodeId LookupInNums(const ObjectStore& objects, NodeId nums, int64_t key) {
  if (objects.KindOf(nums) != Kind::kArray) return kNullNode;
  const auto& items = objects.Items(nums);
  size_t low = 0;
  size_t high = items.size() / 2;
  while (low < high) {
    const size_t mid = low + (high - low) / 2;
    const int64_t found = IntegerOr(objects, items[2 * mid], 0);
    if (found == key) return items[2 * mid + 1];
    if (found < key)
      low = mid + 1;
    else
      high = mid;
  }
  return kNullNode;
}

NodeId Lookup(const ObjectStore& objects, NodeId node, int64_t key, int depth) {
  if (depth > kMaxTreeDepth || objects.KindOf(node) != Kind::kDictionary) return kNullNode;
  if (NodeId nums = objects.Get(node, atoms::kNums); nums != kNullNode)
    return LookupInNums(objects, nums, key);
  const NodeId kids = objects.Get(node, atoms::kNumberTreeKids);
  if (objects.KindOf(kids) != Kind::kArray) return kNullNode;
  for (NodeId kid : objects.Items(kids)) {
    const NodeId limits = objects.Get(kid, atoms::kLimits);
    if (objects.KindOf(limits) != Kind::kArray) continue;
    const int64_t first = IntegerOr(objects, objects.Item(limits, 0), 0);
    const int64_t last = IntegerOr(objects, objects.Item(limits, 1), -1);
    if (key >= first && key <= last) return Lookup(objects, kid, key, depth + 1);
  }
  return kNullNode;
}

/// Every (key, value) pair of a number tree, for flattening it into one Nums array.
void CollectPairs(const ObjectStore& objects, NodeId node, int depth,
                  std::vector<std::pair<int64_t, NodeId>>& pairs) {
  if (depth > kMaxTreeDepth || objects.KindOf(node) != Kind::kDictionary) return;
  const NodeId nums = objects.Get(node, atoms::kNums);
  if (objects.KindOf(nums) == Kind::kArray) {
    const auto& items = objects.Items(nums);
    for (size_t i = 0; i + 1 < items.size(); i += 2)
      pairs.emplace_back(IntegerOr(objects, items[i], 0), items[i + 1]);
  }
  const NodeId kids = objects.Get(node, atoms::kNumberTreeKids);
  if (objects.KindOf(kids) != Kind::kArray) return;
  for (NodeId kid : objects.Items(kids)) CollectPairs(objects, kid, depth + 1, pairs);
}

/// The parent tree as one node with a sorted Nums array, made or flattened when needed.
NodeId FlatParentTree(Document& document) {
  ObjectStore& objects = document.Objects();
  const NodeId root = StructureRoot(document, true);
  NodeId tree = objects.Get(root, atoms::kParentTree);
  if (objects.KindOf(tree) == Kind::kDictionary &&
      objects.KindOf(objects.Get(tree, atoms::kNums)) == Kind::kArray &&
      objects.Get(tree, atoms::kNumberTreeKids) == kNullNode) {
    return tree;
  }
  std::vector<std::pair<int64_t, NodeId>> pairs;
  CollectPairs(objects, tree, 0, pairs);
  std::stable_sort(pairs.begin(), pairs.end(), [](auto& a, auto& b) { return a.first < b.first; });
  tree = objects.NewDictionary();
  objects.MakeIndirect(tree);
  const NodeId nums = objects.NewArray(pairs.size() * 2);
  for (auto& [key, value] : pairs) {
    objects.Append(nums, objects.NewInteger(key));
    objects.Append(nums, value);
  }
  objects.Put(tree, atoms::kNums, nums);
  objects.Put(root, atoms::kParentTree, tree);
  return tree;
}

int64_t NextKey(Document& document, NodeId tree) {
  ObjectStore& objects = document.Objects();
  const NodeId root = StructureRoot(document, true);
  const auto& items = objects.Items(objects.Get(tree, atoms::kNums));
  int64_t next = items.size() >= 2 ? IntegerOr(objects, items[items.size() - 2], -1) + 1 : 0;
  next = std::max(next, IntegerOr(objects, objects.Get(root, atoms::kParentTreeNextKey), 0));
  objects.Put(root, atoms::kParentTreeNextKey, objects.NewInteger(next + 1));
  return next;
}

/// The page's array of owners by MCID, made when the page has none.
NodeId PageOwners(Document& document, NodeId page) {
  ObjectStore& objects = document.Objects();
  const NodeId tree = FlatParentTree(document);
  const NodeId key = objects.Get(page, atoms::kStructParents);
  if (objects.KindOf(key) == Kind::kInteger) {
    const NodeId owners = LookupInNums(objects, objects.Get(tree, atoms::kNums), objects.IntegerOf(key));
    if (objects.KindOf(owners) == Kind::kArray) return owners;
  }
  const int64_t fresh = NextKey(document, tree);
  const NodeId owners = objects.NewArray();
  objects.MakeIndirect(owners);
  const NodeId nums = objects.Get(tree, atoms::kNums);
  objects.Append(nums, objects.NewInteger(fresh));
  objects.Append(nums, owners);
  objects.Put(page, atoms::kStructParents, objects.NewInteger(fresh));
  return owners;
}

}  // namespace

NodeId LookupNumberTree(const ObjectStore& objects, NodeId node, int64_t key) {
  return Lookup(objects, node, key, 0);
}

NodeId ParentTreeOwner(Document& document, NodeId page, int32_t mcid) {
  ObjectStore& objects = document.Objects();
  const NodeId root = StructureRoot(document, false);
  if (root == kNullNode || mcid < 0) return kNullNode;
  const NodeId key = objects.Get(page, atoms::kStructParents);
  if (objects.KindOf(key) != Kind::kInteger) return kNullNode;
  const NodeId owners =
      LookupNumberTree(objects, objects.Get(root, atoms::kParentTree), objects.IntegerOf(key));
  return objects.KindOf(owners) == Kind::kArray ? objects.Item(owners, mcid) : kNullNode;
}

void SetParentTreeOwner(Document& document, NodeId page, int32_t mcid, NodeId element) {
  if (mcid < 0) return;
  ObjectStore& objects = document.Objects();
  const NodeId owners = PageOwners(document, page);
  if (element == kNullNode && static_cast<size_t>(mcid) >= objects.Length(owners)) return;
  objects.PutItem(owners, mcid, element);
}

}  // namespace standins::pdflib
