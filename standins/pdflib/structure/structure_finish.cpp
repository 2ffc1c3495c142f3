#include "standins/pdflib/structure/structure_finish.h"

#include <algorithm>
#include <map>
#include <unordered_set>
#include <vector>

#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/page_tree.h"
#include "standins/pdflib/structure/kid_array.h"
#include "standins/pdflib/structure/structure_atoms.h"
#include "standins/pdflib/structure/structure_tree.h"

namespace standins::pdflib {
namespace {

/// What a walk of the tree finds.
struct TreeFacts {
  OwnedMarkedContent owned;
  std::map<NodeId, std::map<int32_t, NodeId>> ownersByPage;
  std::vector<std::pair<NodeId, NodeId>> objectOwners;  // (object, element)
  std::vector<std::pair<std::string, NodeId>> ids;
};

void RecordKid(ObjectStore& objects, NodeId element, const KidInfo& kid, TreeFacts& facts) {
  if (kid.kind == KidKind::kMarkedContent && kid.mcid >= 0 && kid.page != kNullNode) {
    facts.owned.insert({kid.page, kid.mcid});
    facts.ownersByPage[kid.page][kid.mcid] = element;
  } else if (kid.kind == KidKind::kObjectReference && objects.KindOf(kid.object) != Kind::kNull) {
    facts.objectOwners.emplace_back(kid.object, element);
  }
}

/// Walks the tree from the root, setting every element's P to the parent it is found under.
TreeFacts WalkTree(ObjectStore& objects, NodeId root) {
  TreeFacts facts;
  std::vector<NodeId> pending{root};
  std::unordered_set<NodeId> seen{root};
  while (!pending.empty()) {
    const NodeId element = pending.back();
    pending.pop_back();
    if (element != root && objects.KindOf(objects.Get(element, "ID")) == Kind::kString) {
      facts.ids.emplace_back(objects.StringOf(objects.Get(element, "ID")), element);
    }
    const KidValues kids(objects, element);
    for (size_t i = 0; i < kids.Count(); ++i) {
      const KidInfo kid = ClassifyKid(objects, element, kids.At(i));
      if (kid.kind != KidKind::kElement) {
        if (element != root) RecordKid(objects, element, kid, facts);
        continue;
      }
      if (objects.KindOf(kid.element) != Kind::kDictionary || !seen.insert(kid.element).second) continue;
      objects.Put(kid.element, structure_atoms::kParent, element);
      pending.push_back(kid.element);
    }
  }
  return facts;
}

NodeId OwnerArray(ObjectStore& objects, const std::map<int32_t, NodeId>& owners) {
  const NodeId array = objects.NewArray();
  objects.MakeIndirect(array);
  for (const auto& [mcid, element] : owners) objects.PutItem(array, mcid, element);
  return array;
}

void ClearStaleStructParent(Document& document, const std::unordered_set<NodeId>& referenced) {
  ObjectStore& objects = document.Objects();
  for (int32_t i = 0; i < PageCount(document); ++i) {
    const NodeId annotations = objects.Get(PageAt(document, i), "Annots");
    if (objects.KindOf(annotations) != Kind::kArray) continue;
    for (NodeId annotation : objects.Items(annotations)) {
      if (objects.KindOf(annotation) == Kind::kDictionary && !referenced.count(annotation)) {
        objects.Remove(annotation, AtomOf("StructParent"));
      }
    }
  }
}

void RebuildParentTree(Document& document, NodeId root, const TreeFacts& facts) {
  ObjectStore& objects = document.Objects();
  const NodeId nums = objects.NewArray();
  int64_t key = 0;
  for (int32_t i = 0; i < PageCount(document); ++i) {
    const NodeId page = PageAt(document, i);
    const auto found = facts.ownersByPage.find(page);
    if (found == facts.ownersByPage.end()) {
      objects.Remove(page, AtomOf("StructParents"));
      continue;
    }
    objects.Put(page, "StructParents", objects.NewInteger(key));
    objects.Append(nums, objects.NewInteger(key++));
    objects.Append(nums, OwnerArray(objects, found->second));
  }
  std::unordered_set<NodeId> referenced;
  for (const auto& [object, element] : facts.objectOwners) {
    if (!referenced.insert(object).second) continue;
    objects.Put(object, "StructParent", objects.NewInteger(key));
    objects.Append(nums, objects.NewInteger(key++));
    objects.Append(nums, element);
  }
  ClearStaleStructParent(document, referenced);
  const NodeId tree = objects.NewDictionary();
  objects.MakeIndirect(tree);
  objects.Put(tree, "Nums", nums);
  objects.Put(root, "ParentTree", tree);
  objects.Put(root, "ParentTreeNextKey", objects.NewInteger(key));
}

void RebuildIdTree(ObjectStore& objects, NodeId root, TreeFacts& facts) {
  if (facts.ids.empty()) return objects.Remove(root, AtomOf("IDTree"));
  std::sort(facts.ids.begin(), facts.ids.end(), [](auto& a, auto& b) { return a.first < b.first; });
  const NodeId names = objects.NewArray(facts.ids.size() * 2);
  for (const auto& [id, element] : facts.ids) {
    objects.Append(names, objects.NewString(id));
    objects.Append(names, element);
  }
  const NodeId tree = objects.NewDictionary();
  objects.Put(tree, "Names", names);
  objects.Put(root, "IDTree", tree);
}

}  // namespace

std::optional<OwnedMarkedContent> FinishStructure(Document& document) {
  const NodeId root = StructureRoot(document, false);
  if (root == kNullNode) return std::nullopt;
  ObjectStore& objects = document.Objects();
  TreeFacts facts = WalkTree(objects, root);
  RebuildParentTree(document, root, facts);
  RebuildIdTree(objects, root, facts);
  return std::move(facts.owned);
}

}  // namespace standins::pdflib
