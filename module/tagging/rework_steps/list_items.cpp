#include "module/tagging/rework_steps/list_items.h"

#include <string>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/host_frame.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/pdf_text.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/styling/nested_list_layout.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework_steps/dynamic_route.h"
#include "module/tagging/rework_steps/list_descent.h"
#include "module/tagging/rework_steps/styler_records.h"
#include "module/tagging/rework_steps/table_locator.h"
#include "module/tagging/tagging_context.h"

namespace vlmx {

namespace {

/// List items are styled as the content of a table cell.
constexpr bool kInTableCell = true;
/// A body holding its paragraph and a nested list has at least this many kids.
constexpr int32_t kBodyWithNestedList = 2;

/// What one kid of the list stands for.
struct KidStep {
  /// The kid consumes the current Word paragraph.
  bool advance = true;
  /// The item's body, for an "LI".
  pdf::Element body;
  /// The body's last kid when the body holds more than it: a nested list to walk after the item.
  pdf::Element lastBodyKid;
};

pdf::Element LastKidOf(pdf::Element element) {
  const int32_t count = KidCountOf(element);
  if (count == 0) return {};
  const StructKid last = ReadStructKid(element, count - 1);
  return last.IsElement() ? last.element : pdf::Element();
}

/// The body that a list standing at `index` belongs to: the "LBody" that ends the item before it.
pdf::Element PreviousItemBody(pdf::Element list, int32_t index) {
  if (index == 0) return {};
  const StructKid previous = ReadStructKid(list, index - 1);
  if (!previous.IsElement() || TypeOf(previous.element) != GetLIAtom()) return {};
  const pdf::Element last = LastKidOf(previous.element);
  return !last.IsNone() && TypeOf(last) == GetLBodyAtom() ? last : pdf::Element();
}

/// The dynamic view that the engine made for the request.
pdf::DynamicView EngineDynamicView() {
  if (g_pConversionContext == nullptr) return {};
  return pdf::DynamicView(reinterpret_cast<uint64_t>(g_pConversionContext->engineOutput));
}

class ListItemWalk {
 public:
  ListItemWalk(TaggingContext& context, com::Dispatch& paragraph, int32_t* itemCount, ListWalkOptions options)
      : context_(context), paragraph_(paragraph), itemCount_(itemCount), options_(options) {}

  void Walk(pdf::Element list, bool skipFirst) {
    int32_t count = KidCountOf(list);
    for (int32_t i = skipFirst ? 1 : 0; i < count; ++i) WalkKid(list, i, count);
  }

 private:
  void WalkKid(pdf::Element list, int32_t& index, int32_t& count) {
    const bool dynamic = IsDynamicRoute();
    KidStep step;
    const StructKid kid = ReadStructKid(list, index);
    const pdf::Atom type = kid.IsElement() ? TypeOf(kid.element) : pdf::kInvalidAtom;
    if (type == GetLIAtom()) {
      if (dynamic && paragraph_) step = PairItem(list, kid.element);
    } else if (type == GetLAtom()) {
      NestList(list, kid.element, index, count);
      Walk(kid.element, false);
      step.advance = false;
    }
    MoveOn(step, dynamic);
  }

  /// Reads the item's body and, when asked, registers the item under its paragraph's ID.
  KidStep PairItem(pdf::Element list, pdf::Element item) {
    KidStep step;
    step.body = FindListItemBody(item);
    if (!step.body.IsNone() && TypeOf(step.body) == GetLBodyAtom() &&
        KidCountOf(step.body) >= kBodyWithNestedList)
      step.lastBodyKid = LastKidOf(step.body);
    if (options_.registerIds) Register(list, step.body);
    uint8_t advance = 1;
    StyleFromParagraph(context_, step.body, paragraph_, &advance, {kInTableCell, options_.backgroundPath});
    step.advance = advance != 0;
    return step;
  }

  /// A list standing directly in the list after an item goes to the end of that item's body.
  void NestList(pdf::Element list, pdf::Element nested, int32_t& index, int32_t& count) {
    const pdf::Element body = PreviousItemBody(list, index);
    if (body.IsNone()) return;
    MoveElementKid(list, nested, body);
    if (IsDynamicRoute()) SetInlineBlockFullWidth(EngineDynamicView(), nested, body);
    --index;
    --count;
  }

  /// The list element, not the item, is what the cross-reference and destination maps receive.
  void Register(pdf::Element list, pdf::Element body) {
    const std::u16string id = paragraph_.Get<std::u16string>(u"ID");
    if (id.empty()) return;
    context_.m_paragraphElements.try_emplace(WideToUtf8(id.c_str()), body);
    context_.m_listLocator = std::u16string(ListPartOfLocator(id));
    if (context_.m_crossRefMap.count(id) != 0) context_.m_crossRefElements[id] = list;
    if (context_.m_destinationPositions != nullptr && context_.m_destinationPositions->count(id) != 0)
      context_.m_destinationElements[id] = list;
  }

  void MoveOn(const KidStep& step, bool dynamic) {
    if (!paragraph_ || !step.advance) return;
    paragraph_ = com::Dispatch(paragraph_.Get<com::Ptr<com::IDispatch>>(u"Next"));
    if (!dynamic) return;
    if (itemCount_ != nullptr) ++*itemCount_;
    if (step.lastBodyKid.IsNone() || TypeOf(step.lastBodyKid) != GetLAtom()) return;
    SetInlineBlockFullWidth(EngineDynamicView(), step.lastBodyKid, step.body);
    Walk(step.lastBodyKid, false);
  }

  TaggingContext& context_;
  com::Dispatch& paragraph_;
  int32_t* itemCount_;
  ListWalkOptions options_;
};

}  // namespace

void ProcessListItems(TaggingContext& context, pdf::Element list, com::Dispatch& paragraph,
                      int32_t* itemCount, const ListWalkOptions& options) {
  ListItemWalk walk(context, paragraph, itemCount, options);
  TryHostStep("ProcessListItems", [&] { walk.Walk(list, options.skipFirst); });
}

}  // namespace vlmx
