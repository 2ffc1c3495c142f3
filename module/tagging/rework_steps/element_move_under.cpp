#include "module/tagging/rework_steps/element_move_under.h"

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/element_overlap.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework_steps/structure_kid_operations.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// An element's parent (the tree root for a top-level one) and its index there.
struct Place {
  pdf::Element parent;
  int32_t index = -1;
};

Place PlaceOf(pdf::Element element) {
  Place place;
  CallHost(pdf::StructRead::Parent, element, &place.parent, &place.index);
  return place;
}

/// Puts an element that a host error left detached back after the kid before its old place.
void PutBack(pdf::Element element, const Place& from) {
  TryHostStep("MoveElementUnder restore", [&] {
    int32_t ignored = 0;
    pdf::Element parent;
    CallHost(pdf::StructRead::Parent, element, &parent, &ignored);
    if (parent.IsNone()) CallHost(pdf::StructWrite::InsertKid, from.parent, element, from.index - 1);
  });
}

/// Where under the target the element goes; none when it does not belong there.
bool PositionUnder(pdf::Element element, pdf::Element target, bool force, int32_t& position) {
  bool below = true;
  const bool overlap = ElementsOverlapVertically(element, target, &below);
  if (!overlap && !force) return false;
  position = below ? pdf::kInsertLast : pdf::kInsertFirst;
  return true;
}

/// The body of the list item that holds `element`, when its parent is a list item.
pdf::Element BodyOfItemAround(pdf::Element element, pdf::Element parent) {
  if (CallHost(pdf::StructRead::Type, parent) != GetLIAtom()) return {};
  if (CallHost(pdf::StructRead::Type, element) == GetLBodyAtom()) return element;
  for (int32_t i = 0; i < KidCountOf(parent); ++i) {
    const StructKid kid = ReadStructKid(parent, i);
    if (kid.IsElement() && CallHost(pdf::StructRead::Type, kid.element) == GetLBodyAtom()) return kid.element;
  }
  return {};
}

/// Puts `element` beside `target`, `offset` kids after it; a list item holds only its label and
/// body, so beside a list paragraph means at the end of its body.
void InsertBeside(pdf::Element element, pdf::Element target, int32_t offset) {
  // The target's place is read after the element left its parent: the two may share it.
  const pdf::Element parent = PlaceOf(target).parent;
  const pdf::Element body = BodyOfItemAround(target, parent);
  if (!body.IsNone()) {
    CallHost(pdf::StructWrite::InsertKid, body, element, pdf::kInsertLast);
    return;
  }
  CallHost(pdf::StructWrite::InsertKid, parent, element, FindStructKidIndex(parent, target) + offset);
}

bool Move(pdf::Element element, pdf::Element target, const MoveUnderOptions& options, Place& from,
          bool& detached) {
  if (IsNullObject(element) || IsNullObject(target)) return false;
  from = PlaceOf(element);
  if (element == PlaceOf(target).parent || from.parent.IsNone()) return false;
  int32_t position = pdf::kInsertLast;
  if (!options.asSibling && !PositionUnder(element, target, options.force, position)) return false;
  RemoveElementKid(from.parent, element);
  detached = true;
  if (options.asSibling) {
    InsertBeside(element, target, options.offset);
  } else {
    CallHost(pdf::StructWrite::InsertKid, target, element, position);
  }
  detached = false;
  return true;
}

}  // namespace

bool MoveElementUnder(pdf::Element element, pdf::Element target, const MoveUnderOptions& options) {
  bool moved = false;
  bool detached = false;
  Place from;
  TryHostStep("MoveElementUnder", [&] { moved = Move(element, target, options, from, detached); });
  if (detached) PutBack(element, from);
  return moved;
}

}  // namespace vlmx
