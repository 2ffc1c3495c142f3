// One kid of a structure element, as the walks over the tree read it.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

/// A kid: its kind atom, and the element (for "StructElem") or the content object (for "MC" the
/// marked-content container, for "OBJR" the reference).
struct StructKid {
  pdf::Atom kind = pdf::kInvalidAtom;
  pdf::Element element;
  pdf::ContentObject content;

  bool IsElement() const;
  bool IsMarkedContent() const;
  bool IsObjectReference() const;
};

/// The kid at an index (StructRead 16/17); opens no frame.
StructKid ReadStructKid(pdf::Element parent, int32_t index);

/// The number of kids of an element; opens no frame.
int32_t KidCountOf(pdf::Element element);

/// The atom of "OBJR", made once.
pdf::Atom GetOBJRAtom();

}  // namespace vlmx
