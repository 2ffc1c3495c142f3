// What a K value stands for: an element, marked content or an object reference.
#pragma once

#include <cstdint>

#include "standins/pdflib/objects/atoms.h"
#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

class ObjectStore;

/// The three kinds of kids, as the structure tables name them.
enum class KidKind {
  kElement,          // "StructElem"
  kMarkedContent,    // "MC"
  kObjectReference,  // "OBJR"
  kUnknown,
};

/// A kid read from K.
struct KidInfo {
  KidKind kind = KidKind::kUnknown;
  /// The element of an element kid.
  NodeId element = kNullNode;
  /// The page of marked content or of a referenced object.
  NodeId page = kNullNode;
  int32_t mcid = -1;
  /// The annotation or XObject of an object reference.
  NodeId object = kNullNode;
};

/// Reads a K value of `parent`; integers and MCRs without Pg take the parent's Pg.
KidInfo ClassifyKid(const ObjectStore& objects, NodeId parent, NodeId value);

/// The atom of the kind's name: "StructElem", "MC" or "OBJR" (the empty name for unknown),
/// without a lookup of the text.
Atom KidKindAtom(KidKind kind);

}  // namespace standins::pdflib
