/*
 * Reads the kids of an element and classifies them by comparing the kind atom with cached ones.
 */
#include "module/structmodel/struct_kid.h"

#include "module/include/hft_table.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/struct_read.h"

namespace vlmx {

pdf::Atom GetOBJRAtom() {
  static const pdf::Atom atom = MakeAtom("OBJR");
  return atom;
}

bool StructKid::IsElement() const { return kind == GetStructElemAtom(); }

bool StructKid::IsMarkedContent() const { return kind == GetMCAtom(); }

bool StructKid::IsObjectReference() const { return kind == GetOBJRAtom(); }

StructKid ReadStructKid(pdf::Element parent, int32_t index) {
  StructKid kid;
  // One call returns the kind and receives pointers to both handles; test the kind before using
  // either, since it tells which one applies.
  kid.kind = CallHost(pdf::StructRead::KidAt, parent, index, &kid.element, &kid.content, nullptr);
  return kid;
}

int32_t KidCountOf(pdf::Element element) { return CallHost(pdf::StructRead::KidCount, element); }

}  // namespace vlmx
