/*
 * Both reading a name and removing a class first turn the index into an atom, and an index the
 * host does not answer becomes the invalid atom. That gives an empty name in the one case and no
 * removal in the other, not an error.
 */
#include "module/styling/host_element_classes.h"

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/styling/css_style.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

pdf::Atom ClassAtom(pdf::Element element, int32_t index) {
  pdf::Atom atom = pdf::kInvalidAtom;
  if (!CallHost(pdf::StructRead::ClassAt, element, index, &atom)) return pdf::kInvalidAtom;
  return atom;
}

}  // namespace

int32_t HostElementClasses::ClassCount() const { return CallHost(pdf::StructRead::ClassCount, element_); }

std::string HostElementClasses::ClassName(int32_t index) const {
  const pdf::Atom atom = ClassAtom(element_, index);
  const char* text = atom == pdf::kInvalidAtom ? nullptr : AtomText(atom);
  return text == nullptr ? std::string() : std::string(text);
}

void HostElementClasses::RemoveClass(int32_t index) {
  try {
    // The frame is opened inside the try, so a host error in the lookup as well as one in the
    // removal reaches the handler below.
    HostFrame frame;
    const pdf::Atom atom = ClassAtom(element_, index);
    if (atom != pdf::kInvalidAtom) CallHost(pdf::StructWrite::RemoveClass, element_, atom);
  } catch (const HostError&) {
    throw StyleHostError("the host refused to remove a class");
  }
}

}  // namespace vlmx
