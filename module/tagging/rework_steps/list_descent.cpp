#include "module/tagging/rework_steps/list_descent.h"

#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/tagging/rework/structure_edits.h"

namespace vlmx {

namespace {

/// What a descent does at an element whose last kid has a given type.
enum class Descent { Stop, Step, Finish };

/// The last kid of an element when it is a structure element; none otherwise.
pdf::Element LastElementKid(pdf::Element element) {
  const int32_t count = KidCountOf(element);
  if (count == 0) return {};
  const StructKid last = ReadStructKid(element, count - 1);
  return last.IsElement() ? last.element : pdf::Element();
}

/// Follows last kids from `element` as `choose` says: Step goes down to the kid, Finish returns
/// the kid, Stop returns the element reached. A host error stops at the element reached.
template <typename Choose>
pdf::Element Descend(pdf::Element element, Choose&& choose) {
  pdf::Element reached = element;
  TryHostStep("FollowLastListKids", [&] {
    for (;;) {
      const pdf::Element last = LastElementKid(reached);
      if (last.IsNone()) return;
      const Descent next = choose(TypeOf(last));
      if (next == Descent::Stop) return;
      reached = last;
      if (next == Descent::Finish) return;
    }
  });
  return reached;
}

}  // namespace

pdf::Element FindListItemBody(pdf::Element element) {
  return Descend(element, [](pdf::Atom type) {
    if (type == GetLAtom()) return Descent::Step;
    return type == GetLBodyAtom() ? Descent::Finish : Descent::Stop;
  });
}

pdf::Element FindDeepestListElement(pdf::Element element) {
  return Descend(element, [](pdf::Atom type) {
    const bool listLevel = type == GetLAtom() || type == GetLIAtom() || type == GetLBodyAtom();
    return listLevel ? Descent::Step : Descent::Stop;
  });
}

}  // namespace vlmx
