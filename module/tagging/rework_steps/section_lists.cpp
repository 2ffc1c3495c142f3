/*
 * Walks the section-level kids of the structure tree in order and moves list fragments and
 * indented paragraphs into lists that are still open. The open lists sit in fixer.listStack,
 * outermost first; ListJoiner compares left edges in points, closes lists a kid cannot belong to
 * and may move the kid under a remaining one. SectionWalk asks the joiner before filing a kid
 * under its page, so a kid reported as gone is not filed. One joiner and one stack serve all
 * sections, so a list can stay open from one section into the next.
 */
#include "module/tagging/rework_steps/section_lists.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/content_queries.h"
#include "module/structmodel/heading_level.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/structmodel/whitespace_queries.h"
#include "module/styling/nested_list_layout.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework_steps/element_class_number.h"
#include "module/tagging/rework_steps/incorrect_tag_fixer.h"
#include "module/tagging/rework_steps/page_reading_order.h"
#include "module/tagging/tagging_globals.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// A paragraph this much further right than an open list belongs to its last item, in points.
constexpr float kParagraphIndent = 5.0f;
/// A list this much further right than an open list is nested in it.
constexpr float kNestingIndent = 7.0f;
/// Beyond this difference of integer parts a nesting counts whatever its fraction.
constexpr float kNestingLimit = 8.0f;
/// Equal left edges differ by at most this much once truncated to integers.
constexpr int32_t kSameEdgeTolerance = 1;
/// The integer parts of a difference that count as one nesting step.
constexpr int32_t kNestingStepFirst = 7;
// Truncation makes 7 to 9 cover differences from 7.0 up to just under 10.0; 6.9 truncates to 6 and
// falls outside.
constexpr int32_t kNestingStepLast = 9;
/// The padding of a list nested under an open one, in em.
constexpr float kNestedListPaddingEm = 1.2f;
/// The index that puts a kid first, and the one after the first kid.
constexpr int32_t kAfterFirstKid = 0;

bool IsNull(pdf::Object object) { return object.IsNone() || IsNullObject(object); }

bool IsElementOf(const StructKid& kid, pdf::Atom type) {
  return kid.IsElement() && !IsNull(kid.element) && TypeOf(kid.element) == type;
}

// An element without kids gives a default StructKid, so index -1 is never read.
StructKid LastKid(pdf::Element element) {
  const int32_t count = KidCountOf(element);
  return count == 0 ? StructKid{} : ReadStructKid(element, count - 1);
}

float LeftOf(const pdf::FixedRect& box) { return pdf::FixedToFloat(box.left); }

pdf::DynamicView View() {
  return pdf::DynamicView(reinterpret_cast<uint64_t>(g_pConversionContext->engineOutput));
}

pdf::ViewStyle StyleOf(pdf::Element element) {
  return CallHost(pdf::FTDocCreationPrivate::ElementStyle, View(), element);
}

/// A paragraph that joined an item body keeps no margins and indent of its own.
void ClearParagraphSpacing(pdf::Element paragraph) {
  static const pdf::Atom properties[] = {MakeAtom("margin-top"), MakeAtom("margin-bottom"),
                                         MakeAtom("margin-left"), MakeAtom("text-indent")};
  const pdf::ViewStyle style = StyleOf(paragraph);
  if (style.IsNone()) return;
  for (const pdf::Atom property : properties)
    CallHost(pdf::FTDocCreationPrivate::SetStyleLength, style, property, 0.0f, pdf::kStyleEm);
}

// Notes the list with its own first page when the element begins on a later one: a list on page 3
// and a paragraph on page 4 add {list, 3}. An element on the same or an earlier page, or either
// one without a page, adds nothing.
void RecordListContinuation(pdf::Element list, pdf::Element element) {
  const pdf::Object listPage = FirstPageOf(list);
  const pdf::Object elementPage = FirstPageOf(element);
  if (IsNullObject(listPage) || IsNullObject(elementPage) ||
      CallHost(pdf::PdfObj::Equal, listPage, elementPage))
    return;
  const int32_t listNumber = CallHost(pdf::DocModel::PageNumber, listPage);
  if (listNumber < CallHost(pdf::DocModel::PageNumber, elementPage))
    g_ContinuedElements.push_back({list, listNumber});
}

// Drops the first entry recorded for the element itself, if there is one.
void ForgetContinuation(pdf::Element element) {
  const auto found = std::find_if(g_ContinuedElements.begin(), g_ContinuedElements.end(),
                                  [&](const ContinuedElement& entry) { return entry.element == element; });
  if (found != g_ContinuedElements.end()) g_ContinuedElements.erase(found);
}

/// What the pass does with one kind of kid; each step ends quietly with its default on an error.
class ListJoiner {
 public:
  explicit ListJoiner(CIncorrectTagFixer& fixer) : fixer_(fixer) {}

  /// True when the kid left the section.
  bool AttachKidToOpenList(pdf::Element kid, pdf::Element section) {
    bool left = false;
    Swallow(ErrorKinds::Any, "AttachKidToOpenList", [&] {
      HostFrame frame;
      left = Attach(kid, section);
    });
    return left;
  }

 private:
  bool Attach(pdf::Element kid, pdf::Element section) {
    const pdf::Atom type = TypeOf(kid);
    if (fixer_.listStack.empty()) {
      // With no list open, only a list outside a multi-column layout opens a level; it stays in
      // the section itself.
      if (type == GetLAtom() && GetElementClassNumber(kid, "MultiColumnList") == 0) PushListLevel(kid);
      return false;
    }
    if (type == GetPAtom()) return AttachParagraph(kid, section);
    if (type == GetLAtom()) return AttachListFragment(kid, section);
    // A figure leaves the open lists as they are, so a list can go on after it. Any other
    // remaining type, such as a table, closes them all.
    if (type == GetFigureAtom()) return false;
    fixer_.listStack.clear();
    return false;
  }

  bool AttachParagraph(pdf::Element paragraph, pdf::Element section) {
    // A blank paragraph without path objects goes to the innermost open list without a look at its
    // left edge.
    if (IsWhitespaceOnlyParagraph(paragraph, false, false) && !ContainsPathObject(paragraph))
      return JoinList(fixer_.listStack.back().element, paragraph, section);
    const std::optional<pdf::FixedRect> box = ValidBoxOf(paragraph);
    if (!box) return false;
    // Closes lists from the innermost outwards until one lies more than 5 points left of the
    // paragraph. With lists open at 72 and 90, a paragraph at 80 closes the one at 90 (-10) and
    // joins the one at 72 (8); one at 76 closes both and stays in the section.
    while (!fixer_.listStack.empty()) {
      const BoxedElement& open = fixer_.listStack.back();
      if (LeftOf(*box) - LeftOf(open.box) > kParagraphIndent)
        return JoinList(open.element, paragraph, section);
      fixer_.listStack.pop_back();
    }
    return false;
  }

  /// The paragraph joins the list's last item; the continuation is kept for the outermost list.
  bool JoinList(pdf::Element list, pdf::Element paragraph, pdf::Element section) {
    const bool moved = AttachParagraphToList(list, paragraph, section);
    if (!fixer_.listStack.empty()) RecordListContinuation(fixer_.listStack.front().element, paragraph);
    return moved;
  }

  bool AttachParagraphToList(pdf::Element list, pdf::Element paragraph, pdf::Element section) {
    bool moved = false;
    Swallow(ErrorKinds::Any, "AttachParagraphToList", [&] {
      HostFrame frame;
      if (TypeOf(paragraph) != GetPAtom()) return;
      const pdf::Element body = FindLastItemBody(list);
      // The body is looked up before the paragraph is detached, so a list without a usable last
      // item leaves the paragraph where it is.
      if (body.IsNone()) return;
      RemoveElementKid(section, paragraph);
      AppendElementKid(body, paragraph);
      // Set as soon as the move is complete: if the styling below fails, the section walk must
      // still learn that the kid is gone, or it would step over the next one.
      moved = true;
      ForgetContinuation(paragraph);
      if (IsWhitespaceOnlyParagraph(paragraph, false, false)) return;
      SetInlineBlockFullWidth(View(), paragraph, body);
      ClearParagraphSpacing(paragraph);
    });
    return moved;
  }

  bool AttachListFragment(pdf::Element list, pdf::Element section) {
    if (GetElementClassNumber(list, "MultiColumnList") != 0) {
      fixer_.listStack.clear();
      return false;
    }
    // Nesting comes first because it keeps the fragment whole, while MoveFragmentItems hands its
    // items over one by one. A failed attempt may have closed lists, hence the second test for an
    // empty stack.
    if (NestListUnderOpenList(list, section)) return true;
    if (fixer_.listStack.empty()) return false;
    return MoveFragmentItems(list, section);
  }

  static bool IsNestingStep(float difference) {
    // Together the two tests accept every difference from 7.0 upwards: 7.4 passes by its integer
    // part, 12.0 by the limit, and 6.9 fails both.
    const int32_t whole = static_cast<int32_t>(difference);
    return (whole >= kNestingStepFirst && whole <= kNestingStepLast) || difference > kNestingLimit;
  }

  bool NestListUnderOpenList(pdf::Element list, pdf::Element section) {
    bool nested = false;
    Swallow(ErrorKinds::Any, "NestListUnderOpenList", [&] {
      HostFrame frame;
      const std::optional<pdf::FixedRect> box = ValidBoxOf(list);
      if (!box) return;
      const float left = LeftOf(*box);
      while (!fixer_.listStack.empty()) {
        // A copy, because NestUnder can push onto the stack that holds this entry.
        const BoxedElement open = fixer_.listStack.back();
        const float difference = left - LeftOf(open.box);
        if (difference > 0.0f && IsNestingStep(difference)) {
          nested = NestUnder(open.element, list, section);
          return;
        }
        // A fragment less than 10 points left of the innermost open list closes that list and
        // tries the next one outwards. With lists open at 72 and 90, a fragment at 81 is 9 points
        // left of the second, which is closed, then 9 points right of the first, where it is
        // nested.
        const float toTheRight = -difference;
        const bool apart = std::abs(static_cast<int32_t>(left) - static_cast<int32_t>(LeftOf(open.box))) >
                           kSameEdgeTolerance;
        const int32_t whole = static_cast<int32_t>(toTheRight);
        const bool nearby =
            (whole >= kNestingStepFirst && whole <= kNestingStepLast) || toTheRight < kNestingLimit;
        // The search stops with the remaining lists open when the edges match, when the fragment
        // is indented by less than 7 points, or when it lies 10 points or more to the left.
        // AttachListFragment then tries to move its items instead.
        if (!(toTheRight > 0.0f && apart && nearby)) return;
        fixer_.listStack.pop_back();
      }
    });
    return nested;
  }

  bool NestUnder(pdf::Element openList, pdf::Element list, pdf::Element section) {
    const pdf::Element body = FindLastItemBody(openList);
    if (body.IsNone()) return false;
    RemoveElementKid(section, list);
    AppendElementKid(body, list);
    RecordListContinuation(openList, list);
    SetInlineBlockFullWidth(View(), list, body);
    if (const pdf::ViewStyle style = StyleOf(list); !style.IsNone())
      CallHost(pdf::FTDocCreationPrivate::SetStyleLength, style, MakeAtom("padding-left"),
               kNestedListPaddingEm, pdf::kStyleEm);
    // The list just appended ends the body, so it can become the innermost open level for the kids
    // that follow.
    PushLastNestedList(openList);
    return true;
  }

  /// The open list whose left edge the fragment's matches or lies right of; the ones that fail
  /// are closed.
  std::optional<BoxedElement> OpenListFor(const pdf::FixedRect& fragment) {
    const float left = LeftOf(fragment);
    while (!fixer_.listStack.empty()) {
      const BoxedElement& open = fixer_.listStack.back();
      const float openLeft = LeftOf(open.box);
      // Edges at 71.9 and 72.3 truncate to 71 and 72, differ by 1 and so count as the same.
      if (left >= openLeft ||
          std::abs(static_cast<int32_t>(openLeft) - static_cast<int32_t>(left)) <= kSameEdgeTolerance)
        return open;
      fixer_.listStack.pop_back();
    }
    return std::nullopt;
  }

  bool MoveFragmentItems(pdf::Element fragment, pdf::Element section) {
    const int32_t count = KidCountOf(fragment);
    int32_t moved = 0;
    for (int32_t k = 0; k < count && !fixer_.listStack.empty(); ++k) {
      // The index stays 0 because each moved item leaves the fragment and the next one slides to
      // the front. The fragment's box is measured again each round for the same reason.
      const StructKid item = ReadStructKid(fragment, 0);
      const std::optional<pdf::FixedRect> box = ValidBoxOf(fragment);
      if (!item.IsElement() || !box) continue;
      const std::optional<BoxedElement> open = OpenListFor(*box);
      if (!open) break;
      if (!MoveItemInto(fragment, item.element, open->element)) return false;
      ++moved;
    }
    // A fragment emptied by the loop leaves the section, and so does one that had no kids to begin
    // with, as 0 equals 0.
    if (moved == count) {
      RemoveElementKid(section, fragment);
      return true;
    }
    // When the search closed every list, what is left of the fragment opens a new first level.
    if (fixer_.listStack.empty()) PushListLevel(fragment);
    return false;
  }

  bool MoveItemInto(pdf::Element fragment, pdf::Element item, pdf::Element list) {
    pdf::Element destination = list;
    // A list found among the items belongs inside the last item's body; other kids become direct
    // kids of the open list.
    if (TypeOf(item) == GetLAtom()) {
      destination = FindLastItemBody(list);
      if (destination.IsNone()) return false;
    }
    RemoveElementKid(fragment, item);
    AppendElementKid(destination, item);
    RecordListContinuation(list, item);
    PushLastNestedList(list);
    return true;
  }

  void PushListLevel(pdf::Element list) {
    const std::optional<pdf::FixedRect> box = ValidBoxOf(list);
    if (!box) return;
    // Keeps the left edges on the stack from decreasing towards the top, equal ones allowed. The
    // loops that close lists from the back rely on this to meet the rightmost list first.
    if (!fixer_.listStack.empty() && fixer_.listStack.back().box.left > box->left) return;
    fixer_.listStack.push_back({list, *box});
    PushLastNestedList(list);
  }

  // Calls PushListLevel, which calls back here, so a whole chain of lists that each end the last
  // item of the one before is opened. The chain stops at a body with fewer than two kids, so a
  // list that is the only kid of its body is not opened.
  void PushLastNestedList(pdf::Element list) {
    const pdf::Element body = FindLastItemBody(list);
    if (body.IsNone() || KidCountOf(body) <= 1) return;
    const StructKid last = LastKid(body);
    if (IsElementOf(last, GetLAtom())) PushListLevel(last.element);
  }

  CIncorrectTagFixer& fixer_;
};

bool IsNonContentKid(pdf::Element kid) {
  const pdf::Atom type = TypeOf(kid);
  return IsArtifactOrPaginationElem(kid) || type == GetFootnoteAtom() || type == GetEndnoteAtom();
}

/// The walk over one section's kids, filing their page records as pages change.
class SectionWalk {
 public:
  SectionWalk(CIncorrectTagFixer& fixer, ListJoiner& joiner, int32_t& lastSeenPage)
      : fixer_(fixer), joiner_(joiner), lastSeenPage_(lastSeenPage) {}

  void Run(pdf::Element section) {
    const pdf::Object first = FirstPageOf(section);
    // A section without a first page is skipped whole, since there is no page to start counting
    // from.
    if (IsNullObject(first)) return;
    currentPage_ = CallHost(pdf::DocModel::PageNumber, first);
    int32_t count = KidCountOf(section);
    for (int32_t j = 0; j < count;) {
      // When a kid has left, the next one slides into position j, so the count drops and j stays.
      // The joiner takes only the kid at j out of the section, so its moves do not shift the
      // positions recorded for earlier kids.
      if (WalkKid(section, j)) {
        --count;
        continue;
      }
      ++j;
    }
    if (lastSeenPage_ >= 0) FilePageRecords(fixer_, lastSeenPage_, pending_, lastSeenPage_);
    pending_.clear();
  }

 private:
  /// True when the kid left the section.
  bool WalkKid(pdf::Element section, int32_t j) {
    const StructKid kid = ReadStructKid(section, j);
    if (!kid.IsElement() || IsNull(kid.element)) return false;
    // Tested before the joiner sees the kid: a footnote reaching Attach would close every open
    // list, though the list may go on below it.
    if (IsNonContentKid(kid.element)) {
      ++fixer_.nonContentCounts[currentPage_];
      return false;
    }
    const pdf::Atom type = TypeOf(kid.element);
    if (type == GetLAtom()) {
      // Flattening precedes the joiner so that it measures and searches the simplified list.
      FlattenSingleNestedList(kid.element);
      StyleNestedLists(View(), kid.element);
    }
    if (joiner_.AttachKidToOpenList(kid.element, section)) return true;
    FileKid(kid.element, j);
    if (type == GetTableAtom()) g_SectionTables.push_back(kid.element);
    return false;
  }

  void FileKid(pdf::Element kid, int32_t j) {
    const pdf::Object page = FirstPageOf(kid);
    if (IsNullObject(page)) return;
    const int32_t number = CallHost(pdf::DocModel::PageNumber, page);
    lastSeenPage_ = number;
    // Records gather while the page stays the same and are filed when it changes. Kids on pages 2,
    // 2 and 3, in a section starting on page 2, file two records under page 2 at the third kid,
    // which then waits for the next change or the end of the section.
    if (number == currentPage_) {
      pending_.push_back({j, kid});
    } else if (!pending_.empty()) {
      FilePageRecords(fixer_, currentPage_, pending_, number);
      pending_.clear();
      currentPage_ = number;
      pending_.push_back({j, kid});
    }
  }

  CIncorrectTagFixer& fixer_;
  ListJoiner& joiner_;
  int32_t& lastSeenPage_;
  int32_t currentPage_ = 0;
  std::vector<PageRecord> pending_;
};

void WalkSections(CIncorrectTagFixer& fixer) {
  pdf::Element root;
  // Cleared before the root is read, so a document without a structure tree leaves no tables of an
  // earlier run behind.
  g_SectionTables.clear();
  if (!CallHost(pdf::StructRead::Root, g_pConversionContext->pdfDocument, &root) || IsNull(root)) return;
  ListJoiner joiner(fixer);
  // Shared by all the section walks; -1 means that no kid with a page has been seen yet.
  int32_t lastSeenPage = -1;
  const int32_t count = CallHost(pdf::StructRead::RootKidCount, root);
  for (int32_t i = 0; i < count; ++i) {
    pdf::Element section;
    CallHost(pdf::StructRead::RootKidAt, root, i, &section);
    if (IsNull(section) || TypeOf(section) != GetSectAtom()) continue;
    SectionWalk(fixer, joiner, lastSeenPage).Run(section);
  }
}

}  // namespace

void ProcessSectionLists(CIncorrectTagFixer& fixer) {
  fixer.nonContentCounts.clear();
  fixer.firstKidOffsets.clear();
  if (g_pConversionContext == nullptr) return;
  Swallow(ErrorKinds::Any, "ProcessSectionLists", [&] {
    HostFrame frame;
    WalkSections(fixer);
  });
}

void FlattenSingleNestedList(pdf::Element list) {
  Swallow(ErrorKinds::Any, "FlattenSingleNestedList", [&] {
    HostFrame frame;
    if (TypeOf(list) != GetLAtom() || KidCountOf(list) != 1) return;
    const StructKid nested = ReadStructKid(list, 0);
    if (!IsElementOf(nested, GetLAtom())) return;
    pdf::Element level = nested.element;
    // Goes down while each level holds exactly one kid, a list. A level that starts with a list
    // but has further kids ends the call with nothing changed.
    while (KidCountOf(level) > 0) {
      const StructKid first = ReadStructKid(level, 0);
      if (!IsElementOf(first, GetLAtom())) break;
      if (KidCountOf(level) != 1) return;
      level = first.element;
    }
    // Items go from last to first, each inserted right behind the nested list, which keeps their
    // order: with A, B and C, the list grows from nested, C to nested, B, C to nested, A, B, C.
    // The nested list is removed only afterwards because it holds the first position until then.
    for (int32_t k = KidCountOf(level); k-- > 0;) {
      const StructKid item = ReadStructKid(level, k);
      if (!item.IsElement()) continue;
      RemoveElementKid(level, item.element);
      CallHost(pdf::StructWrite::InsertKid, list, item.element, kAfterFirstKid);
    }
    RemoveElementKid(list, nested.element);
  });
}

pdf::Element FindLastItemBody(pdf::Element list) {
  const StructKid last = LastKid(list);
  if (IsElementOf(last, GetLIAtom())) {
    const StructKid body = LastKid(last.element);
    return IsElementOf(body, GetLBodyAtom()) ? body.element : pdf::Element();
  }
  // A list that ends in another list directly, without an item around it, is searched one level
  // deeper.
  if (IsElementOf(last, GetLAtom())) return FindLastItemBody(last.element);
  return {};
}

}  // namespace vlmx
