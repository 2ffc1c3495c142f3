#include "module/tagging/rework/page_break_continuation.h"

#include "module/styling/styler_setup.h"

#include <string>

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/element_moves.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/tagging/rework/continued_element_merge.h"
#include "module/tagging/rework/element_tree_builder.h"
#include "module/tagging/rework/layout_attributes.h"
#include "module/tagging/rework/rework_route.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework/table_services.h"
#include "module/tagging/rework/word_cursor.h"
#include "module/tagging/rework_steps/figure_rework.h"
#include "module/tagging/rework_steps/list_label_merge.h"
#include "module/tagging/rework_steps/styler_records.h"
#include "module/tagging/tagging_context.h"
#include "module/tagging/tagging_globals.h"
#include "platform/com/dispatch_client.h"
#include "platform/pdf/doc_model.h"

namespace vlmx {

namespace {

/// Word's section-break character.
constexpr char16_t kSectionBreak = u'\f';
/// A paragraph of at most this many characters can hold a section break and its mark only.
constexpr int32_t kSectionBreakParagraphLength = 2;
/// Word's Information item of a range's section number.
constexpr int32_t kActiveEndSectionNumber = 2;
/// Depth of the elements that check for a drop cap: the bodies of top-level elements.
constexpr int32_t kDropCapDepth = 2;

/// The 0-based index of the rework's current page, as the merge records name it.
int32_t CurrentPageIndex(const TaggingContext& context) {
  if (IsNullObject(context.m_currentPage)) return -1;
  return CallHost(pdf::DocModel::PageNumber, context.m_currentPage);
}

/// The list part of a locator: from its first "L" to its end; empty without one.
std::u16string ListPart(const std::u16string& locator) {
  const size_t list = locator.find(u'L');
  return list == std::u16string::npos ? std::u16string() : locator.substr(list);
}

/// The last "LBody" down a list's last kids; the list itself when it ends otherwise.
pdf::Element LastListBody(pdf::Element list) {
  pdf::Element element = list;
  pdf::Element body;
  for (;;) {
    const int32_t count = KidCountOf(element);
    if (count == 0) break;
    const StructKid last = ReadStructKid(element, count - 1);
    if (!last.IsElement()) break;
    const pdf::Atom type = TypeOf(last.element);
    if (type != GetLAtom() && type != GetLIAtom() && type != GetLBodyAtom()) break;
    element = last.element;
    if (type == GetLBodyAtom()) body = element;
  }
  return body.IsNone() ? list : body;
}

/// The top-level element that a continued element joins: the one before it, or `offset` more
/// before it when the paragraph-mismatch repairs stepped over notes and figures.
pdf::Element JoinTarget(const TaggingContext& context, int32_t offset, bool continued) {
  const auto& stack = context.m_topLevelElements;
  const size_t back = context.EnableParaMismatchFixes != 0 && offset != 0 && continued ? offset + 2 : 2;
  return stack.size() >= back ? stack[stack.size() - back] : pdf::Element();
}

bool IsSteppedOver(pdf::Atom type) {
  return type == GetFootnoteAtom() || type == GetFigureAtom() || type == GetTextBoxAtom();
}

/// On the dynamic route an element continues only one of its own type; false when the types
/// say it cannot.
bool SameTypeBefore(const TaggingContext& context, pdf::Atom type, int32_t& offset) {
  if (GetAncestorTypeOrUnknown(context, 1) == type) return true;
  if (context.EnableParaMismatchFixes == 0) return false;
  pdf::Atom before = GetAncestorTypeOrUnknown(context, offset + 1);
  while (IsSteppedOver(before) && context.m_topLevelElements.size() > static_cast<size_t>(offset) + 2) {
    ++offset;
    before = GetAncestorTypeOrUnknown(context, offset + 1);
  }
  return GetAncestorTypeOrUnknown(context, offset + 1) == type;
}

int32_t WindowPage(const TaggingContext& context) {
  return static_cast<int32_t>(context.m_spanFirstPage + context.m_pagesSeen);
}

com::HRESULT MoveOverPending(TaggingContext& context, int32_t* page) {
  const com::HRESULT moved = MoveWordCursor(context, static_cast<int32_t>(context.m_pendingParagraphs), page);
  context.m_pendingParagraphs = 0;
  return moved;
}

com::Dispatch Child(const com::Dispatch& parent, std::u16string_view name) {
  return com::Dispatch(parent.Get<com::Ptr<com::IDispatch>>(name));
}

int32_t CharacterCount(const com::Dispatch& paragraph) {
  return Child(Child(paragraph, u"Range"), u"Characters").Get<int32_t>(u"Count");
}

int32_t SectionOf(const com::Dispatch& paragraph) {
  return Child(paragraph, u"Range").Get<int32_t>(u"Information", kActiveEndSectionNumber);
}

std::u16string TextOf(const com::Dispatch& paragraph) {
  return Child(paragraph, u"Range").Get<std::u16string>(u"Text");
}

bool IsSectionBreakOnly(const com::Dispatch& paragraph, std::u16string& text) {
  if (CharacterCount(paragraph) > kSectionBreakParagraphLength) return false;
  text = TextOf(paragraph);
  return text.find(kSectionBreak) != std::u16string::npos;
}

bool SkipBreaks(TaggingContext& context) {
  const com::Dispatch sections = Child(context.m_document, u"Sections");
  const int32_t sectionCount = sections.Get<int32_t>(u"Count");
  std::u16string text;
  if (sectionCount < 2 || !IsSectionBreakOnly(context.m_currentParagraph, text)) return false;
  int32_t section = SectionOf(context.m_currentParagraph);
  if (section == sectionCount) return false;
  bool moved = false;
  for (;;) {
    const com::Dispatch next = Child(context.m_currentParagraph, u"Next");
    if (!next) break;
    const int32_t nextSection = SectionOf(next);
    if (nextSection <= section) break;
    context.m_currentParagraph = next;
    ++context.m_pendingParagraphs;
    moved = true;
    section = nextSection;
    if (!IsSectionBreakOnly(next, text)) break;
  }
  return moved;
}

/// On the dynamic route the element that took in a continued one also counts what the engine drew
/// for it, and is styled again from the paragraph before the cursor's, which it now ends with.
/// A joined element that the engine listed (a paragraph that holds an equation) changes neither.
void RestyleJoinedElement(TaggingContext& context, pdf::Element target, pdf::Element joined) {
  CDynamicViewStyler* styler = ActiveStyler(context);
  if (styler == nullptr || !context.m_currentParagraph || styler->IsEngineListedElement(joined)) return;
  styler->AddEngineKey(target, joined);
  com::Dispatch previous = Child(context.m_currentParagraph, u"Previous");
  if (!previous) return;
  uint8_t laidOut = 1;
  StyleFromParagraph(context, target, previous, &laidOut, {.inTableCell = false, .cellBackground = false});
}

/// Where the walk stands among the kids of the element being joined's parent.
struct KidPosition {
  int32_t* index;
  int32_t* count;

  void StepBack() const {
    if (index != nullptr) --*index;
    if (count != nullptr) --*count;
  }
};

/// On the dynamic route a continued list body whose item begins with a label holding content
/// (the engine labelled the first line of the page) becomes one body with that label; the item
/// then has one kid fewer. The body to join: the fused one, or the body itself.
pdf::Element FuseLabelIntoBody(TaggingContext& context, pdf::Element body, pdf::Element target,
                               const KidPosition& position) {
  if (!OnDynamicRoute() || TypeOf(target) != GetLBodyAtom()) return body;
  const pdf::Element fused = ConvertLabelToListBody(context, body, ReworkTableServices().merge);
  if (fused.IsNone()) return body;
  position.StepBack();
  return fused;
}

/// The join of a continued element into the one it continues; false when there was nothing to
/// join into or the join failed (`status` then holds the failure).
bool JoinIntoPrevious(TaggingContext& context, pdf::Element element, int32_t depth, pdf::Atom type,
                      int32_t offset, bool* remove, const KidPosition& position, com::HRESULT& status) {
  ReworkInlineShapes(context, element);
  pdf::Element target = JoinTarget(context, offset, true);
  if (depth == 1 && !target.IsNone()) g_ContinuedElements.push_back({target, CurrentPageIndex(context)});
  if (type == GetLBodyAtom() && !target.IsNone()) target = LastListBody(target);
  if (target.IsNone()) return false;
  const pdf::Element joined =
      type == GetLBodyAtom() ? FuseLabelIntoBody(context, element, target, position) : element;
  uint8_t emptied = 0;
  status = MergeContinuedElement(context, target, joined, &emptied, false);
  if (remove != nullptr) *remove = emptied != 0 && joined == element;
  if (com::FAILED(status)) return false;
  // The walk knows the body it met, not the fused one that took its place: an emptied fused
  // body is removed here.
  if (emptied != 0 && joined != element) {
    RemoveElementFromParent(joined);
    position.StepBack();
  }
  RestyleJoinedElement(context, target, joined);
  return true;
}

/// A page that starts no block of its own (one that shows only a section's last paragraph, which
/// the dynamic view draws as an artifact) is never met; the pages seen are counted up over it,
/// so that the first block of the next page is not taken for the continuation of the block
/// before it. Counted from the page met before, so that a later page window starts from 0.
void CountSkippedPages(TaggingContext& context, pdf::Object previous, pdf::Object page) {
  if (!OnDynamicRoute() || context.EnableParaMismatchFixes == 0 || IsNullObject(previous)) return;
  const int32_t skipped =
      CallHost(pdf::DocModel::PageNumber, page) - CallHost(pdf::DocModel::PageNumber, previous) - 1;
  if (skipped > 0) context.m_pagesSeen += static_cast<uint32_t>(skipped);
}

void GiveLayout(TaggingContext& context, pdf::Element element, int32_t depth, bool* remove, bool* laidOut,
                bool* merge) {
  ++context.m_pendingParagraphs;
  if (merge != nullptr) *merge = false;
  if (remove != nullptr) *remove = false;
  uint8_t advance = 1;
  ApplyLayoutAttributes(context, element, context.m_currentParagraph, &advance, depth == kDropCapDepth, 0);
  if (advance == 0 && context.m_pendingParagraphs != 0) --context.m_pendingParagraphs;
  if (laidOut != nullptr) *laidOut = advance != 0;
}

}  // namespace

com::HRESULT BeginReworkPage(TaggingContext& context, pdf::Object page) {
  const pdf::Object previous = context.m_currentPage;
  context.m_currentPage = page;
  StartStylerPage(context, page);
  CountSkippedPages(context, previous, page);
  return com::S_OK;
}

bool SkipSectionBreakParagraphs(TaggingContext& context) {
  if (!OnDynamicRoute() || !context.m_currentParagraph) return false;
  return SkipBreaks(context);
}

com::HRESULT TestBlockContinuation(TaggingContext& context, pdf::Atom type, int32_t* offset,
                                   bool* continued) {
  com::HRESULT status = com::E_FAIL;
  Swallow(ErrorKinds::Any, "TestBlockContinuation", [&] {
    int32_t page = 0;
    status = MoveOverPending(context, &page);
    if (com::FAILED(status)) return;
    if (OnDynamicRoute() && !SameTypeBefore(context, type, *offset)) return;
    *continued = WindowPage(context) <= page;
  });
  return status;
}

com::HRESULT ReworkList(TaggingContext& context, pdf::Element list, pdf::Element section,
                        pdf::Element* sibling, int32_t /*depth*/, int32_t index, bool pageChanged,
                        bool* continued, int32_t /*offset*/, bool* merge) {
  HostFrame frame;
  int32_t page = 0;
  const com::HRESULT moved = MoveOverPending(context, &page);
  if (com::FAILED(moved)) return moved;
  const std::u16string id = ListPart(ReadParagraphIdAt(context, -1));
  if (pageChanged && GetAncestorTypeOrUnknown(context, 1) == GetLAtom()) {
    const int32_t expected = WindowPage(context);
    *continued = expected <= page;
    *merge = page < expected ? id == context.m_text1 : true;
    if (!*merge && OnDynamicRoute()) *merge = id == context.m_listLocator;
    if (*merge && index > 0) {
      const StructKid before = ReadStructKid(section, index - 1);
      if (sibling != nullptr && before.IsElement()) *sibling = before.element;
      g_ContinuedElements.push_back({before.element, CurrentPageIndex(context)});
    }
  }
  if (OnDynamicRoute() && !*continued && !*merge) StyleMultiColumnList(context, list);
  context.m_text1 = id;
  return moved;
}

com::HRESULT JoinContinuedBlock(TaggingContext& context, pdf::Element element, int32_t depth, int32_t* index,
                                int32_t* count, pdf::Atom type, int32_t offset, bool* continued, bool* remove,
                                bool* laidOut, bool* merge) {
  com::HRESULT status = com::S_OK;
  const bool done = Swallow(ErrorKinds::Any, "JoinContinuedBlock", [&] {
    HostFrame frame;
    const bool joined =
        *continued && JoinIntoPrevious(context, element, depth, type, offset, remove, {index, count}, status);
    *continued = false;
    if (joined) return;
    GiveLayout(context, element, depth, remove, laidOut, merge);
  });
  *continued = false;
  return done ? status : com::E_FAIL;
}

}  // namespace vlmx
