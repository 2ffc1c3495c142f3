#include "standins/pdflib/structure/kid_kind.h"

#include "standins/pdflib/objects/object_store.h"
#include "standins/pdflib/structure/structure_atoms.h"

namespace standins::pdflib {
namespace {

namespace atoms = structure_atoms;

NodeId PageOf(const ObjectStore& objects, NodeId parent, NodeId kid) {
  const NodeId page = objects.Get(kid, atoms::kPage);
  return page != kNullNode ? page : objects.Get(parent, atoms::kPage);
}

int32_t McidOf(const ObjectStore& objects, NodeId value) {
  return objects.KindOf(value) == Kind::kInteger ? static_cast<int32_t>(objects.IntegerOf(value)) : -1;
}

}  // namespace

KidInfo ClassifyKid(const ObjectStore& objects, NodeId parent, NodeId value) {
  KidInfo kid;
  const Kind kind = objects.KindOf(value);
  if (kind == Kind::kInteger) {
    kid.kind = KidKind::kMarkedContent;
    kid.mcid = McidOf(objects, value);
    kid.page = objects.Get(parent, atoms::kPage);
    return kid;
  }
  if (kind != Kind::kDictionary) return kid;
  const Atom type = NameEntry(objects, value, atoms::kType);
  if (type == atoms::kMarkedContentReference) {
    kid.kind = KidKind::kMarkedContent;
    kid.mcid = McidOf(objects, objects.Get(value, atoms::kMarkedContentId));
    kid.page = PageOf(objects, parent, value);
  } else if (type == atoms::kObjectReference) {
    kid.kind = KidKind::kObjectReference;
    kid.object = objects.Get(value, atoms::kObject);
    kid.page = PageOf(objects, parent, value);
  } else {
    kid.kind = KidKind::kElement;
    kid.element = value;
  }
  return kid;
}

Atom KidKindAtom(KidKind kind) {
  switch (kind) {
    case KidKind::kElement:
      return atoms::kStructElem;
    case KidKind::kMarkedContent:
      return atoms::kMarkedContentKind;
    case KidKind::kObjectReference:
      return atoms::kObjectReference;
    default:
      return atoms::kUnknownKind;
  }
}

}  // namespace standins::pdflib
