#include "standins/pdflib/structure/kid_kind.h"

#include "standins/pdflib/objects/object_store.h"

namespace standins::pdflib {
namespace {

NodeId PageOf(const ObjectStore& objects, NodeId parent, NodeId kid) {
  const NodeId page = objects.Get(kid, "Pg");
  return page != kNullNode ? page : objects.Get(parent, "Pg");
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
    kid.page = objects.Get(parent, "Pg");
    return kid;
  }
  if (kind != Kind::kDictionary) return kid;
  const Atom type = objects.NameAt(value, "Type");
  if (type == AtomOf("MCR")) {
    kid.kind = KidKind::kMarkedContent;
    kid.mcid = McidOf(objects, objects.Get(value, "MCID"));
    kid.page = PageOf(objects, parent, value);
  } else if (type == AtomOf("OBJR")) {
    kid.kind = KidKind::kObjectReference;
    kid.object = objects.Get(value, "Obj");
    kid.page = PageOf(objects, parent, value);
  } else {
    kid.kind = KidKind::kElement;
    kid.element = value;
  }
  return kid;
}

const char* KidKindName(KidKind kind) {
  switch (kind) {
    case KidKind::kElement:
      return "StructElem";
    case KidKind::kMarkedContent:
      return "MC";
    case KidKind::kObjectReference:
      return "OBJR";
    default:
      return "";
  }
}

}  // namespace standins::pdflib
