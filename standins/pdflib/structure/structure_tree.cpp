#include "standins/pdflib/structure/structure_tree.h"

#include <unordered_set>
#include <vector>

#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/structure/kid_array.h"
#include "standins/pdflib/structure/parent_tree.h"
#include "standins/pdflib/structure/structure_atoms.h"

namespace standins::pdflib {
namespace {

namespace atoms = structure_atoms;

/// Trees are far shallower than this; a longer chain of parents is a loop.
constexpr int kMaxTreeDepth = 4096;

ObjectStore& ObjectsOf(Document& document) { return document.Objects(); }

void RequireElement(Document& document, NodeId element, const char* where) {
  RequireKind(ObjectsOf(document).KindOf(element) == Kind::kDictionary, where);
}

/// Whether `ancestor` is `node` or one of its parents.
bool IsAncestorOf(Document& document, NodeId ancestor, NodeId node) {
  ObjectStore& objects = ObjectsOf(document);
  for (int depth = 0; node != kNullNode && depth < kMaxTreeDepth; ++depth) {
    if (node == ancestor) return true;
    node = objects.Get(node, atoms::kParent);
  }
  return false;
}

void DetachFromParent(Document& document, NodeId kid) {
  ObjectStore& objects = ObjectsOf(document);
  const NodeId parent = objects.Get(kid, atoms::kParent);
  if (objects.KindOf(parent) != Kind::kDictionary) return;
  const int64_t position = FindKidValue(objects, parent, kid);
  if (position >= 0) RemoveKidValue(objects, parent, static_cast<size_t>(position));
  objects.Remove(kid, atoms::kParent);
}

/// The K value for marked content: the bare MCID on the element's own page, else an MCR.
NodeId MarkedContentValue(Document& document, NodeId element, NodeId page, int32_t mcid) {
  ObjectStore& objects = ObjectsOf(document);
  NodeId elementPage = objects.Get(element, atoms::kPage);
  if (elementPage == kNullNode) {
    objects.Put(element, atoms::kPage, page);
    elementPage = page;
  }
  if (elementPage == page) return objects.NewInteger(mcid);
  const NodeId reference = objects.NewDictionary();
  objects.Put(reference, atoms::kType, objects.NewNameAtom(atoms::kMarkedContentReference));
  objects.Put(reference, atoms::kPage, page);
  objects.Put(reference, atoms::kMarkedContentId, objects.NewInteger(mcid));
  return reference;
}

int64_t FindMarkedContent(Document& document, NodeId element, NodeId page, int32_t mcid) {
  ObjectStore& objects = ObjectsOf(document);
  const KidValues kids(objects, element);
  for (size_t i = 0; i < kids.Count(); ++i) {
    const KidInfo kid = ClassifyKid(objects, element, kids.At(i));
    if (kid.kind == KidKind::kMarkedContent && kid.mcid == mcid && kid.page == page)
      return static_cast<int64_t>(i);
  }
  return -1;
}

/// Searches the whole tree for the first element with a kid that `matches`.
template <typename Matches>
NodeId SearchTree(Document& document, Matches matches) {
  ObjectStore& objects = ObjectsOf(document);
  std::vector<NodeId> pending{StructureRoot(document, false)};
  std::unordered_set<NodeId> seen;
  while (!pending.empty()) {
    const NodeId element = pending.back();
    pending.pop_back();
    if (!seen.insert(element).second || objects.KindOf(element) != Kind::kDictionary) continue;
    const KidValues kids(objects, element);
    for (size_t i = 0; i < kids.Count(); ++i) {
      const KidInfo kid = ClassifyKid(objects, element, kids.At(i));
      if (matches(kid)) return element;
      if (kid.kind == KidKind::kElement) pending.push_back(kid.element);
    }
  }
  return kNullNode;
}

}  // namespace

NodeId StructureRoot(Document& document, bool create) {
  ObjectStore& objects = ObjectsOf(document);
  const NodeId catalog = document.Catalog();
  NodeId root = objects.Get(catalog, atoms::kStructTreeRoot);
  if (objects.KindOf(root) == Kind::kDictionary || !create)
    return objects.KindOf(root) == Kind::kDictionary ? root : kNullNode;
  root = objects.NewDictionary();
  objects.MakeIndirect(root);
  objects.Put(root, "Type", objects.NewName("StructTreeRoot"));
  objects.Put(catalog, "StructTreeRoot", root);
  NodeId markInfo = objects.Get(catalog, "MarkInfo");
  if (objects.KindOf(markInfo) != Kind::kDictionary) {
    markInfo = objects.NewDictionary();
    objects.Put(catalog, "MarkInfo", markInfo);
  }
  objects.Put(markInfo, "Marked", objects.NewBoolean(true));
  return root;
}

NodeId CreateElement(Document& document, Atom type) {
  ObjectStore& objects = ObjectsOf(document);
  const NodeId element = objects.NewDictionary();
  objects.MakeIndirect(element);
  objects.Put(element, atoms::kType, objects.NewNameAtom(atoms::kStructElem));
  objects.Put(element, atoms::kStructureType, objects.NewNameAtom(type));
  return element;
}

Atom ElementType(Document& document, NodeId element) {
  RequireElement(document, element, "element type");
  return NameEntry(ObjectsOf(document), element, atoms::kStructureType);
}

void SetElementType(Document& document, NodeId element, Atom type) {
  RequireElement(document, element, "set element type");
  ObjectsOf(document).Put(element, atoms::kStructureType, ObjectsOf(document).NewNameAtom(type));
}

NodeId ElementParent(Document& document, NodeId element) {
  RequireElement(document, element, "element parent");
  return ObjectsOf(document).Get(element, atoms::kParent);
}

bool IsStructureRoot(Document& document, NodeId node) {
  return node != kNullNode && node == StructureRoot(document, false);
}

int32_t KidCountOf(Document& document, NodeId element) {
  RequireElement(document, element, "kid count");
  return static_cast<int32_t>(KidCount(ObjectsOf(document), element));
}

StructureKid KidAt(Document& document, NodeId element, int32_t index) {
  RequireElement(document, element, "kid count");
  ObjectStore& objects = ObjectsOf(document);
  const KidValues kids(objects, element);
  if (index < 0 || static_cast<size_t>(index) >= kids.Count()) Raise(ErrorCode::kBadIndex, "kid at index");
  StructureKid kid{ClassifyKid(objects, element, kids.At(static_cast<size_t>(index)))};
  if (kid.info.kind == KidKind::kMarkedContent && objects.KindOf(kid.info.page) == Kind::kDictionary) {
    kid.container = document.Contents().FindContainer(kid.info.page, kid.info.mcid);
  }
  return kid;
}

void InsertElementKid(Document& document, NodeId parent, NodeId kid, int32_t afterIndex) {
  RequireElement(document, parent, "insert kid: parent");
  RequireElement(document, kid, "insert kid: kid");
  if (IsAncestorOf(document, kid, parent)) Raise(ErrorCode::kBadArgument, "insert kid: would make a loop");
  DetachFromParent(document, kid);
  ObjectStore& objects = ObjectsOf(document);
  InsertKidValue(objects, parent, InsertPosition(afterIndex, KidCount(objects, parent)), kid);
  objects.Put(kid, atoms::kParent, parent);
}

void RemoveElementKid(Document& document, NodeId parent, NodeId kid) {
  RequireElement(document, parent, "remove kid: parent");
  ObjectStore& objects = ObjectsOf(document);
  const int64_t position = FindKidValue(objects, parent, kid);
  if (position < 0) Raise(ErrorCode::kBadArgument, "remove kid: not a kid of this element");
  RemoveKidValue(objects, parent, static_cast<size_t>(position));
  if (objects.Get(kid, atoms::kParent) == parent) objects.Remove(kid, atoms::kParent);
}

void InsertMarkedContentKid(Document& document, NodeId element, NodeId page, PageObjectId container,
                            int32_t afterIndex) {
  RequireElement(document, element, "insert marked content: element");
  RequireKind(ObjectsOf(document).KindOf(page) == Kind::kDictionary, "insert marked content: page");
  const int32_t mcid = document.Contents().AssignMcid(container, page);
  ObjectStore& objects = ObjectsOf(document);
  const NodeId value = MarkedContentValue(document, element, page, mcid);
  InsertKidValue(objects, element, InsertPosition(afterIndex, KidCount(objects, element)), value);
  SetParentTreeOwner(document, page, mcid, element);
}

void RemoveMarkedContentKid(Document& document, NodeId element, NodeId page, PageObjectId container) {
  RequireElement(document, element, "remove marked content: element");
  const ContainerBody& body = document.Contents().Container(container);
  const NodeId containerPage = body.page != kNullNode ? body.page : page;
  const int64_t position = FindMarkedContent(document, element, containerPage, body.mcid);
  if (body.mcid < 0 || position < 0) Raise(ErrorCode::kBadArgument, "remove marked content: not a kid");
  RemoveKidValue(ObjectsOf(document), element, static_cast<size_t>(position));
  if (ParentTreeOwner(document, containerPage, body.mcid) == element) {
    SetParentTreeOwner(document, containerPage, body.mcid, kNullNode);
  }
}

void InsertObjectReferenceKid(Document& document, NodeId element, NodeId page, NodeId object,
                              int32_t afterIndex) {
  RequireElement(document, element, "insert object reference: element");
  ObjectStore& objects = ObjectsOf(document);
  RequireKind(objects.KindOf(object) == Kind::kDictionary || objects.KindOf(object) == Kind::kStream,
              "insert object reference: object");
  const NodeId reference = objects.NewDictionary();
  objects.Put(reference, atoms::kType, objects.NewNameAtom(atoms::kObjectReference));
  if (page != kNullNode) objects.Put(reference, atoms::kPage, page);
  objects.Put(reference, atoms::kObject, object);
  InsertKidValue(objects, element, InsertPosition(afterIndex, KidCount(objects, element)), reference);
}

void RemoveObjectReferenceKid(Document& document, NodeId element, NodeId object) {
  RequireElement(document, element, "remove object reference");
  ObjectStore& objects = ObjectsOf(document);
  const KidValues kids(objects, element);
  for (size_t i = 0; i < kids.Count(); ++i) {
    const KidInfo kid = ClassifyKid(objects, element, kids.At(i));
    if (kid.kind == KidKind::kObjectReference && kid.object == object)
      return RemoveKidValue(objects, element, i);
  }
  Raise(ErrorCode::kBadArgument, "remove object reference: not a kid");
}

NodeId OwnerOfMarkedContent(Document& document, NodeId page, PageObjectId container) {
  const ContainerBody& body = document.Contents().Container(container);
  if (body.mcid < 0) return kNullNode;
  const NodeId containerPage = body.page != kNullNode ? body.page : page;
  const NodeId listed = ParentTreeOwner(document, containerPage, body.mcid);
  if (ObjectsOf(document).KindOf(listed) == Kind::kDictionary &&
      FindMarkedContent(document, listed, containerPage, body.mcid) >= 0) {
    return listed;
  }
  return SearchTree(document, [&](const KidInfo& kid) {
    return kid.kind == KidKind::kMarkedContent && kid.mcid == body.mcid && kid.page == containerPage;
  });
}

NodeId OwnerOfObjectReference(Document& document, NodeId object) {
  if (object == kNullNode) return kNullNode;
  return SearchTree(document, [&](const KidInfo& kid) {
    return kid.kind == KidKind::kObjectReference && kid.object == object;
  });
}

NodeId FirstPageOf(Document& document, NodeId element) {
  RequireElement(document, element, "first page");
  ObjectStore& objects = ObjectsOf(document);
  std::vector<NodeId> pending{element};
  std::unordered_set<NodeId> seen;
  while (!pending.empty()) {
    const NodeId current = pending.back();
    pending.pop_back();
    if (!seen.insert(current).second) continue;
    if (NodeId page = objects.Get(current, atoms::kPage); page != kNullNode) return page;
    const KidValues kids(objects, current);
    // Kids are pushed last-first so that the first kid is looked at first.
    for (size_t i = kids.Count(); i-- > 0;) {
      const KidInfo kid = ClassifyKid(objects, current, kids.At(i));
      if (kid.kind == KidKind::kElement && objects.KindOf(kid.element) == Kind::kDictionary) {
        pending.push_back(kid.element);
      } else if (kid.page != kNullNode) {
        pending.push_back(kids.At(i));
      }
    }
  }
  return kNullNode;
}

}  // namespace standins::pdflib
