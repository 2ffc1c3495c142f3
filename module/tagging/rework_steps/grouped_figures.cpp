/*
 * Finds the element of each recorded group shape and straightens it from the inside out: nested
 * groups first, then the group itself. The public functions check for null and swallow errors,
 * while the local ones do the work and recurse through the public ones. An error inside a nested
 * group therefore ends only that group's work. The role map is looked up once at the outermost
 * element and handed down.
 */
#include "module/tagging/rework_steps/grouped_figures.h"

#include <string>

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/logging/feature_flag.h"
#include "module/logging/feature_flags.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework_steps/structure_kid_operations.h"
#include "module/tagging/tagging_context.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// A nested figure is straightened first when it holds at least this many figure-like kids.
constexpr int32_t kNestedGroupMinimum = 2;

pdf::Atom GetGroupAtom() {
  static const pdf::Atom atom = MakeAtom("Group");
  return atom;
}

// Treats an unset handle and the PDF null object alike. IsNone is tested first, so IsNullObject is
// called only with a handle that is set.
bool IsNull(pdf::Object object) { return object.IsNone() || IsNullObject(object); }

/// The scan's group keys are the identifiers in the system code page, which holds only the
/// ASCII letters and digits of a locator.
std::u16string WidenedKey(const std::string& key) { return std::u16string(key.begin(), key.end()); }

// The role map decides first and for any type. The text box rule is a fallback for "Figure" alone,
// so counting another type never takes in text boxes through it.
bool IsFigureLike(pdf::Element kid, pdf::Atom kidType, pdf::Atom type, pdf::Object roleMap) {
  if (!IsNull(roleMap) && CallHost(pdf::StructRead::RoleMapMapsTo, roleMap, kidType, type)) return true;
  return type == GetFigureAtom() && (kidType == GetTextBoxAtom() || FigureHasTextBoxKid(kid));
}

/// What the walk over a group's kids learns.
struct GroupKids {
  int32_t initialCount = 0;
  bool anyKidIdentified = false;
};

GroupKids CorrectNestedGroups(pdf::Document document, pdf::Element element, pdf::Object roleMap) {
  GroupKids kids;
  kids.initialCount = KidCountOf(element);
  for (int32_t i = 0; i < KidCountOf(element); ++i) {
    const StructKid kid = ReadStructKid(element, i);
    if (!kid.IsElement() || IsNull(kid.element)) continue;
    // Alternate text on any direct kid, whatever its type, is enough to keep the whole group from
    // being dissolved later.
    if (CallHost(pdf::StructRead::HasAltText, kid.element)) kids.anyKidIdentified = true;
    if (TypeOf(kid.element) != GetFigureAtom()) continue;
    // Must start at zero, because the counter is added to and not set. A nested figure with three
    // plain figures gives 3 and is corrected; one with a single figure gives 1 and is left alone.
    int32_t count = 0;
    CountFigureLikeKids(kid.element, GetFigureAtom(), &count, roleMap);
    if (count >= kNestedGroupMinimum) CorrectGroupedFigureTags(document, kid.element, roleMap);
  }
  return kids;
}

/// Each member figure gives way to its kids; every other kid goes to the end, so the order of
/// the element's content stays.
void DissolveMemberFigures(pdf::Element element) {
  // The count is fixed before the loop, since each pass takes one kid off the front and appends at
  // the end. With A(a1, a2), P, B(b1) the passes give P, B, a1, a2, then B, a1, a2, P, then a1,
  // a2, P, b1. A count read anew would go on into the appended kids.
  const int32_t count = KidCountOf(element);
  for (int32_t i = 0; i < count; ++i) {
    const StructKid first = ReadStructKid(element, 0);
    if (first.IsElement() && TypeOf(first.element) == GetFigureAtom() &&
        !FigureHasTextBoxKid(first.element)) {
      // The kids have to leave before the figure is removed, or they would go out of the tree with
      // it.
      MoveStructKids(first.element, element);
      CallHost(pdf::StructWrite::RemoveKid, element, first.element);
    } else if (!MoveFirstStructKid(element, element)) {
      // A kid that cannot be moved stays at the front, and each further pass would only meet it
      // again.
      return;
    }
  }
}

void CorrectGroup(pdf::Document document, pdf::Element element, pdf::Object roleMap) {
  HostFrame frame;
  if (IsNull(roleMap)) roleMap = GetRoleMapOfElement(element);
  const GroupKids kids = CorrectNestedGroups(document, element, roleMap);
  // Comes after the nested groups are corrected, so a "Group" with one kid or none still has its
  // inner figures straightened but is not dissolved itself.
  if (TypeOf(element) == GetGroupAtom() && kids.initialCount <= 1) return;
  if (!kids.anyKidIdentified && CallHost(pdf::StructRead::HasAltText, element))
    DissolveMemberFigures(element);
}

void CountKids(pdf::Element element, pdf::Atom type, int32_t* counter, pdf::Object roleMap, bool& found) {
  HostFrame frame;
  const int32_t count = KidCountOf(element);
  for (int32_t i = 0; i < count; ++i) {
    const StructKid kid = ReadStructKid(element, i);
    if (!kid.IsElement()) continue;
    const pdf::Atom kidType = TypeOf(kid.element);
    if (kidType == type) {
      found = true;
      ++*counter;
      // A kid that holds matches is replaced by them in the count: a figure with two inner figures
      // adds 1, then 2, then takes 1 back, which leaves 2.
      if (CountFigureLikeKids(kid.element, type, counter, roleMap)) --*counter;
    } else if (IsFigureLike(kid.element, kidType, type, roleMap)) {
      // Counts as one without a look inside, unlike a kid of exactly the wanted type.
      found = true;
      ++*counter;
    }
  }
}

}  // namespace

bool IsGroupImagesTagCorrectionEnabled() {
  static CachedFeatureFlag flag{flags::EnableVellumixGroupImagesTagCorrectionFeature};
  return flag.Enabled();
}

void AttachNamedShapeElements(TaggingContext& context) {
  Swallow(ErrorKinds::Any, "AttachNamedShapeElements", [&] {
    HostFrame frame;
    for (const auto& [key, value] : context.m_mapGroupShapes) {
      const auto found = context.m_elementsById.find(WidenedKey(key));
      if (found == context.m_elementsById.end()) continue;
      CorrectGroupedFigureTags(context.m_pdfDocument, found->second, CallHost(pdf::PdfObj::Null));
    }
  });
}

void CorrectGroupedFigureTags(pdf::Document document, pdf::Element element, pdf::Object roleMap) {
  if (IsNull(element)) return;
  Swallow(ErrorKinds::Any, "CorrectGroupedFigureTags", [&] { CorrectGroup(document, element, roleMap); });
}

bool CountFigureLikeKids(pdf::Element element, pdf::Atom type, int32_t* counter, pdf::Object roleMap) {
  if (IsNull(element)) return false;
  // Lives outside the swallowed block and is set as soon as a match is met, so the answer stays
  // true when an error ends the count early.
  bool found = false;
  Swallow(ErrorKinds::Any, "CountFigureLikeKids", [&] {
    if (IsNull(roleMap)) roleMap = GetRoleMapOfElement(element);
    CountKids(element, type, counter, roleMap, found);
  });
  return found;
}

}  // namespace vlmx
