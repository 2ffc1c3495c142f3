/*
 * Moves kids between structure elements and answers lookups on an element: its text box kids, its
 * role map, the index of a kid and its HTML attribute object. A kid may be an element, marked
 * content or an object reference, and each kind needs its own pair of remove and insert calls.
 * MoveStructKids is built on MoveFirstStructKid and so shares its rules. Apart from the attribute
 * lookup, which has its own frame, host errors pass to the caller.
 */
#include "module/tagging/rework_steps/structure_kid_operations.h"

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/tagging/rework/structure_edits.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// The first kid of an element with the page that a marked-content or reference kid lies on.
struct KidOnPage {
  pdf::Atom kind = pdf::kInvalidAtom;
  pdf::Element element;
  pdf::ContentObject content;
  pdf::Object page;
};

KidOnPage FirstKidOnPage(pdf::Element element) {
  KidOnPage kid;
  // The plain element is not enough here: marked content and object references are removed or
  // inserted together with their page, which this call delivers too.
  kid.kind = CallHost(pdf::StructRead::KidAtOnPage, element, 0, &kid.element, &kid.content, &kid.page);
  return kid;
}

}  // namespace

bool MoveFirstStructKid(pdf::Element source, pdf::Element destination) {
  if (KidCountOf(source) == 0) return false;
  const KidOnPage kid = FirstKidOnPage(source);
  if (kid.kind == GetStructElemAtom()) {
    // The kid is taken from its old parent before it is appended to the new one, so it does not
    // hang under both.
    CallHost(pdf::StructWrite::RemoveKid, source, kid.element);
    CallHost(pdf::StructWrite::InsertKid, destination, kid.element, kAppendKidIndex);
  } else if (kid.kind == GetMCAtom()) {
    CallHost(pdf::StructWrite::RemoveMarkedContentKid, source, kid.page, kid.content);
    CallHost(pdf::StructWrite::InsertMarkedContentKid, destination, kid.page, kid.content, kAppendKidIndex);
  } else if (kid.kind == GetOBJRAtom()) {
    // The referenced object is fetched while the reference still exists, because both calls below
    // work with the object and not with the reference.
    const pdf::Object target = CallHost(pdf::StructRead::ReferencedObject, kid.content);
    CallHost(pdf::StructWrite::RemoveObjectReferenceKid, source, target);
    CallHost(pdf::StructWrite::InsertObjectReferenceKid, destination, kid.page, target, kAppendKidIndex);
  } else {
    // An unknown kind is reported before anything has changed, which lets MoveStructKids stop.
    return false;
  }
  return true;
}

namespace {

/// The object an object-reference kid refers to.
pdf::Object KidObject(const StructKid& kid) {
  return CallHost(pdf::StructRead::ReferencedObject, kid.content);
}

}  // namespace

// A kid of another kind stays first, and the kids behind it stay with it.
void MoveStructKids(pdf::Element source, pdf::Element destination) {
  // The count is taken once, since the source shrinks with each move. For kids A, B and C the
  // first kid is taken three times and appended, so their order holds behind the kids already in
  // the destination.
  const int32_t count = KidCountOf(source);
  for (int32_t i = 0; i < count; ++i)
    if (!MoveFirstStructKid(source, destination)) return;
}

bool FigureHasTextBoxKid(pdf::Element element) {
  if (element.IsNone() || IsNullObject(element) || TypeOf(element) != GetFigureAtom()) return false;
  const int32_t count = KidCountOf(element);
  for (int32_t i = 0; i < count; ++i) {
    const StructKid kid = ReadStructKid(element, i);
    if (kid.IsElement() && !kid.element.IsNone() && TypeOf(kid.element) == GetTextBoxAtom()) return true;
  }
  return false;
}

pdf::Object GetRoleMapOfElement(pdf::Element element) {
  // Each failure below returns this null object, so callers have one value to test for.
  const pdf::Object none = CallHost(pdf::PdfObj::Null);
  if (element.IsNone() || IsNullObject(element)) return none;
  // The document is found through the element itself, so the lookup does not depend on the
  // conversion context.
  const pdf::ObjDocument objects = CallHost(pdf::PdfObj::DocumentOf, element);
  const pdf::Document document = CallHost(pdf::DocModel::DocumentOfObjDocument, objects);
  pdf::Element root;
  if (!CallHost(pdf::StructRead::Root, document, &root) || root.IsNone() || IsNullObject(root)) return none;
  pdf::Object roleMap;
  if (!CallHost(pdf::StructRead::RoleMap, root, &roleMap) || roleMap.IsNone()) return none;
  return roleMap;
}

// The result is a position among kids of all kinds. Marked content is counted but does not match:
// with marked content first and the wanted element second the answer is 1. An element without kids
// gives -1.
int32_t FindStructKidIndex(pdf::Element element, pdf::Object object) {
  const int32_t count = KidCountOf(element);
  for (int32_t i = 0; i < count; ++i) {
    const StructKid kid = ReadStructKid(element, i);
    if (kid.IsElement() && CallHost(pdf::PdfObj::Equal, kid.element, object)) return i;
    if (kid.IsObjectReference() && CallHost(pdf::PdfObj::Equal, KidObject(kid), object)) return i;
  }
  return -1;
}

pdf::Object FindHtml5AttributeObject(pdf::Element element) {
  pdf::Object found;
  Swallow(ErrorKinds::Any, "FindHtml5AttributeObject", [&] {
    HostFrame frame;
    // Set inside the frame because it is a host call. From here on, a missing attribute object or
    // an error leaves the null object as the result; an earlier error leaves the default handle.
    found = CallHost(pdf::PdfObj::Null);
    const pdf::Atom owner = MakeAtom("HTML-5.00");
    const int32_t count = CallHost(pdf::StructRead::AttributeObjectCount, element);
    for (int32_t i = 0; i < count; ++i) {
      const pdf::Object attributes = CallHost(pdf::StructRead::AttributeObjectAt, element, i);
      if (CallHost(pdf::StructRead::AttributeOwner, attributes) != owner) continue;
      found = attributes;
      // This leaves only the lambda. The first object with the wanted owner wins, and later ones
      // are not read.
      return;
    }
  });
  return found;
}

}  // namespace vlmx
