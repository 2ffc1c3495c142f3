// The names that the structure tree is made of, as atoms looked up once.
#pragma once

#include "standins/pdflib/objects/atoms.h"
#include "standins/pdflib/objects/node.h"
#include "standins/pdflib/objects/object_store.h"

namespace standins::pdflib::structure_atoms {

/// The catalog's key of the tree root.
inline constinit NamedAtom kStructTreeRoot{"StructTreeRoot"};

// Keys of elements, marked-content references and object references.
inline constinit NamedAtom kKids{"K"};
inline constinit NamedAtom kParent{"P"};
inline constinit NamedAtom kPage{"Pg"};
inline constinit NamedAtom kType{"Type"};
inline constinit NamedAtom kStructureType{"S"};
inline constinit NamedAtom kMarkedContentId{"MCID"};
inline constinit NamedAtom kObject{"Obj"};
inline constinit NamedAtom kAttributes{"A"};
inline constinit NamedAtom kClasses{"C"};

// The parent tree: the root's keys, the page's key and those of a number tree.
inline constinit NamedAtom kParentTree{"ParentTree"};
inline constinit NamedAtom kParentTreeNextKey{"ParentTreeNextKey"};
inline constinit NamedAtom kStructParents{"StructParents"};
inline constinit NamedAtom kNums{"Nums"};
inline constinit NamedAtom kNumberTreeKids{"Kids"};
inline constinit NamedAtom kLimits{"Limits"};

// Values of Type.
inline constinit NamedAtom kStructElem{"StructElem"};
inline constinit NamedAtom kMarkedContentReference{"MCR"};
inline constinit NamedAtom kObjectReference{"OBJR"};

// The kinds of kids, as the structure tables name them.
inline constinit NamedAtom kMarkedContentKind{"MC"};
inline constinit NamedAtom kUnknownKind{""};

}  // namespace standins::pdflib::structure_atoms

namespace standins::pdflib {

/// The name value of a key, or 0 when it is absent or no name.
inline Atom NameEntry(const ObjectStore& objects, NodeId dict, Atom key) {
  const NodeId value = objects.Get(dict, key);
  return objects.KindOf(value) == Kind::kName ? objects.NameOf(value) : 0;
}

}  // namespace standins::pdflib
