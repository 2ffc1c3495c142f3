#include "module/tagging/rework/continued_element_merge.h"

#include <vector>

#include "module/include/hft_table.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/styling/styler_setup.h"
#include "module/tagging/rework/marked_content_move.h"
#include "module/tagging/rework/rework_route.h"
#include "module/tagging/rework/structure_edits.h"
#include "platform/pdf/struct_read.h"

namespace vlmx {

namespace {

using Chain = std::vector<pdf::Element>;

/// Moves the top of a chain into a cursor; an empty chain leaves the cursor as it is.
void PopInto(Chain& chain, pdf::Element& cursor) {
  if (chain.empty()) return;
  cursor = chain.back();
  chain.pop_back();
}

bool IsListLevelType(pdf::Atom type) {
  return type == GetLAtom() || type == GetLIAtom() || type == GetLBodyAtom();
}

/// Outcome of moving all kids of one element to another.
struct KidMove {
  com::HRESULT result = com::S_OK;
  bool allLeft = true;  ///< Every kid visited left the origin.
};

/// Moves the kids of `origin` to the end of `target`: elements and marked content move, object
/// references stay. Ends at the first failed marked-content move.
KidMove MoveAllKids(TaggingContext& context, pdf::Element target, pdf::Element origin, com::HRESULT result) {
  KidMove move{result, true};
  int32_t index = 0;
  for (int32_t count = KidCountOf(origin); count > 0; --count) {
    pdf::Element element;
    pdf::ContentObject content;
    pdf::Object page;
    const pdf::Atom kind = CallHost(pdf::StructRead::KidAtOnPage, origin, index, &element, &content, &page);
    if (kind == GetMCAtom()) {
      uint8_t moved = 0;
      move.result = MoveMarkedContentKid(context, target, origin, content, page, &moved);
      if (com::FAILED(move.result)) return {move.result, false};
      if (moved == 0) ++index, move.allLeft = false;
    } else if (kind == GetStructElemAtom()) {
      MoveElementKid(origin, element, target);
    } else {
      ++index;
      move.allLeft = false;
    }
  }
  return move;
}

com::HRESULT FinalWalk(TaggingContext& context, pdf::Element target, pdf::Element origin, com::HRESULT result,
                       uint8_t* sourceEmptied) {
  const KidMove move = MoveAllKids(context, target, origin, result);
  if (sourceEmptied != nullptr) *sourceEmptied = move.allLeft && com::SUCCEEDED(move.result) ? 1 : 0;
  return move.result;
}

/// The element where the destination list ends: down its last kids while they are list levels,
/// recording every "L" met.
pdf::Element WalkDestination(pdf::Element destination, Chain& chain) {
  pdf::Element element = destination;
  for (;;) {
    if (TypeOf(element) == GetLAtom()) chain.push_back(element);
    const int32_t count = KidCountOf(element);
    if (count == 0) return element;
    const StructKid last = ReadStructKid(element, count - 1);
    if (!last.IsElement() || !IsListLevelType(TypeOf(last.element))) return element;
    element = last.element;
  }
}

/// The first element of the source list below its leading nested lists, recording the source
/// and each nested "L" on the way; none when the walk meets no element. `leadingContent` is set
/// when the dynamic route stepped over marked content before a list's first element.
pdf::Element WalkSource(pdf::Element source, Chain& chain, bool& leadingContent) {
  pdf::Element element = source;
  for (;;) {
    chain.push_back(element);
    const int32_t count = KidCountOf(element);
    if (count == 0) return {};
    StructKid first = ReadStructKid(element, 0);
    if (OnDynamicRoute() && first.IsMarkedContent() && count > 1) {
      first = ReadStructKid(element, 1);
      leadingContent = true;
    }
    if (!first.IsElement()) return {};
    if (TypeOf(first.element) != GetLAtom()) return first.element;
    element = first.element;
  }
}

com::HRESULT MergeList(TaggingContext& context, pdf::Element destination, pdf::Element source,
                       uint8_t* sourceEmptied) {
  Chain destinationChain;
  Chain sourceChain;
  bool leadingContent = false;
  pdf::Element destinationCursor = WalkDestination(destination, destinationChain);
  pdf::Element sourceCursor = WalkSource(source, sourceChain, leadingContent);
  if (sourceCursor.IsNone()) return FinalWalk(context, destinationCursor, source, com::S_OK, sourceEmptied);

  while (sourceChain.size() < destinationChain.size()) PopInto(destinationChain, destinationCursor);
  while (sourceChain.size() > destinationChain.size()) PopInto(sourceChain, sourceCursor);

  pdf::Element continuationBody;
  if (TypeOf(sourceCursor) == GetLIAtom()) {
    if (KidCountOf(sourceCursor) <= 1) {
      const StructKid body = ReadStructKid(sourceCursor, 0);
      if (body.IsElement()) continuationBody = body.element;
    } else {
      PopInto(destinationChain, destinationCursor);
      PopInto(sourceChain, sourceCursor);
    }
  }

  com::HRESULT result = com::S_OK;
  if (TypeOf(destinationCursor) == GetLBodyAtom() && !sourceChain.empty()) {
    const pdf::Element toJoin = sourceCursor;
    PopInto(sourceChain, sourceCursor);
    RemoveElementKid(sourceCursor, toJoin);
    if (!continuationBody.IsNone())
      result = MergeContinuedElement(context, destinationCursor, continuationBody, nullptr, false);
    else
      AppendElementKid(destinationCursor, toJoin);
    PopInto(destinationChain, destinationCursor);
  }

  if (!(OnDynamicRoute() && leadingContent)) {
    for (;;) {
      const KidMove level = MoveAllKids(context, destinationCursor, sourceCursor, result);
      result = level.result;
      if (com::FAILED(result) || sourceChain.empty()) break;
      RemoveElementKid(sourceChain.back(), sourceCursor);
      PopInto(destinationChain, destinationCursor);
      PopInto(sourceChain, sourceCursor);
    }
    if (com::FAILED(result)) {
      if (sourceEmptied != nullptr) *sourceEmptied = 0;
      return result;
    }
  }
  const com::HRESULT final = FinalWalk(context, destinationCursor, sourceCursor, result, sourceEmptied);
  if (sourceEmptied != nullptr && KidCountOf(source) != 0) *sourceEmptied = 0;
  return final;
}

/// The first element of a continued cell joins the last element of the cell it continues.
com::HRESULT MergeCell(TaggingContext& context, pdf::Element destination, pdf::Element source,
                       bool crossesPage, uint8_t* sourceEmptied) {
  const int32_t destinationCount = KidCountOf(destination);
  const int32_t sourceCount = KidCountOf(source);
  if (destinationCount == 0 || sourceCount == 0)
    return FinalWalk(context, destination, source, com::S_OK, sourceEmptied);
  const StructKid last = ReadStructKid(destination, destinationCount - 1);
  StructKid first = ReadStructKid(source, 0);
  if (!last.IsElement() || !first.IsElement())
    return FinalWalk(context, destination, source, com::S_OK, sourceEmptied);
  if (OnDynamicRoute()) {
    if (TypeOf(first.element) == GetPAtom() && !crossesPage)
      return FinalWalk(context, destination, source, com::S_OK, sourceEmptied);
    if (TypeOf(first.element) == GetArtifactAtom() && sourceCount > 1) first = ReadStructKid(source, 1);
    // What the engine drew for the continued part now belongs to the element it joins.
    if (CDynamicViewStyler* styler = ActiveStyler(context)) styler->AddEngineKey(last.element, first.element);
  }
  uint8_t firstEmptied = 0;
  const com::HRESULT result =
      MergeContinuedElement(context, last.element, first.element, &firstEmptied, false);
  if (com::SUCCEEDED(result) && firstEmptied != 0) RemoveElementKid(source, first.element);
  return FinalWalk(context, destination, source, result, sourceEmptied);
}

}  // namespace

com::HRESULT MergeContinuedElement(TaggingContext& context, pdf::Element destination, pdf::Element source,
                                   uint8_t* sourceEmptied, bool crossesPage) {
  const pdf::Atom type = TypeOf(source);
  if (type == GetLAtom()) return MergeList(context, destination, source, sourceEmptied);
  if (type == GetTDAtom() || type == GetTHAtom())
    return MergeCell(context, destination, source, crossesPage, sourceEmptied);
  return FinalWalk(context, destination, source, com::S_OK, sourceEmptied);
}

}  // namespace vlmx
