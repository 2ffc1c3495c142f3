// List styling of the dynamic view: level classes from the items' indentation on the page, the
// items' nesting by those levels, multi-column lists and picture bullets.
#include <cstdlib>
#include <string>

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/element_bbox.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/styling/class_number.h"
#include "module/styling/dynamic_view_style.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/styling/list_indent_state.h"
#include "module/styling/struct_kid_index.h"
#include "module/styling/word_values.h"
#include "module/tagging/rework/structure_edits.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"
#include "platform/word/range.h"

namespace vlmx {

namespace {

/// How far (points) an item must stand right or left of the last one to change its level.
constexpr int32_t kLevelStep = 8;
// ClassifyAtLevel writes this prefix with the level after it, so level 2 gives "ListLevel2", and
// NestListItems reads the number back by the same prefix. Both must keep using one spelling.
constexpr const char* kLevelClassPrefix = "ListLevel";
constexpr int32_t kCreationTimeMode = 1;
constexpr int32_t kFirstPosition = -1;

// The cast drops the fraction, so 71.9 becomes 71 and the indent comparisons work on whole points.
int32_t Points(pdf::Fixed value) {
  return static_cast<int32_t>(CallHost(pdf::PendSupport::FixedToFloat, value));
}

bool IsElementOfType(pdf::Element element, pdf::Atom type) {
  return !element.IsNone() && TypeOf(element) == type;
}

// The none check comes first because callers pass the result of ParentOf, which may be none at the
// top of the tree.
bool IsListPart(pdf::Element element) {
  if (element.IsNone()) return false;
  const pdf::Atom type = TypeOf(element);
  return type == GetLAtom() || type == GetLIAtom() || type == GetLBodyAtom();
}

/// Whether the item has no parent, or stands in a list that is itself nested.
bool IsInNestedList(pdf::Element item) {
  const pdf::Element parent = ParentOf(item);
  if (parent.IsNone()) return true;
  return IsListPart(ParentOf(parent));
}

/// The classes of a structure element, as GetClassNumber reads them.
class HostElementClasses : public ElementClasses {
 public:
  // Opens no frame of its own, so the caller must already be inside a guarded host step.
  explicit HostElementClasses(pdf::Element element) : element_(element) {}
  int32_t ClassCount() const override { return CallHost(pdf::StructRead::ClassCount, element_); }
  std::string ClassName(int32_t index) const override {
    pdf::Atom atom = pdf::kInvalidAtom;
    if (!CallHost(pdf::StructRead::ClassAt, element_, index, &atom)) return {};
    const char* text = AtomText(atom);
    return text == nullptr ? std::string() : std::string(text);
  }
  void RemoveClass(int32_t index) override {
    pdf::Atom atom = pdf::kInvalidAtom;
    if (CallHost(pdf::StructRead::ClassAt, element_, index, &atom))
      CallHost(pdf::StructWrite::RemoveClass, element_, atom);
  }

 private:
  pdf::Element element_;
};

// The new element stands nowhere in the tree until the caller inserts it.
pdf::Element NewElement(pdf::Document document, pdf::Atom type) {
  pdf::Element element;
  CallHost(pdf::FTDocCreationPrivate::CreateElement, document, &element, type, kCreationTimeMode);
  return element;
}

/// The name text of a style's property, empty when it is no name.
std::string NameProperty(pdf::ViewStyle style, const char* property) {
  const pdf::Object value = CallHost(pdf::FTDocCreationPrivate::StyleProperty, style, MakeAtom(property));
  if (value.IsNone() || CallHost(pdf::PdfObj::Type, value) != pdf::ObjectType::Name) return {};
  const char* text = AtomText(CallHost(pdf::PdfObj::NameAtom, value));
  return text == nullptr ? std::string() : std::string(text);
}

/// Whether the paragraph is indented more than the one before it, by Word's indents.
bool WordIndentIsDeeper(const word::Paragraph& paragraph) {
  // Stays false when there is no previous paragraph, when this paragraph's indents are not usable
  // values, or when a call fails.
  bool deeper = false;
  Swallow(ErrorKinds::Any, "AssignListLevel indent", [&] {
    const word::Paragraph previous = paragraph.Previous();
    if (!previous) return;
    const int32_t a = static_cast<int32_t>(paragraph.LeftIndent());
    const int32_t b = static_cast<int32_t>(paragraph.FirstLineIndent());
    if (!IsWordValue(a) || !IsWordValue(b)) return;
    const int32_t c = static_cast<int32_t>(previous.LeftIndent());
    const int32_t d = static_cast<int32_t>(previous.FirstLineIndent());
    // The first-line indent is added to the left indent because it can be negative. With 36 and
    // -18 here against 18 and -18 before, the sums are 18 and 0, and 18 is more than the step, so
    // the paragraph is deeper.
    deeper = (a + b) - (c + d) > kLevelStep;
  });
  return deeper;
}

}  // namespace

bool CDynamicViewStyler::FirstKidIsLabel(pdf::Element element) const {
  bool label = false;
  TryHostStep("FirstKidIsLabel", [&] {
    if (KidCountOf(element) == 0) return;
    const StructKid first = ReadStructKid(element, 0);
    label = first.IsElement() && TypeOf(first.element) == GetLblAtom();
  });
  return label;
}

// Styles the list item around the element and places it among the levels. The first item only
// starts the state at level 0 and gets no class; later items are compared with that state.
void CDynamicViewStyler::AssignListLevel(TextStyleFlags flags, pdf::Element element,
                                         const word::Paragraph& paragraph) {
  TryHostStep("AssignListLevel", [&] {
    const pdf::Element item = ParentOf(element);
    if (!IsElementOfType(item, GetLIAtom())) return;
    const pdf::ViewStyle style = CallHost(pdf::FTDocCreationPrivate::NewStyle, dynamicView);
    if (!style.IsNone()) {
      // The style must be filled before MeasureListItem runs, since that reads the alignment back
      // from it.
      ApplyTextStyles(item, style, flags, nullptr, 0);
      CallHost(pdf::FTDocCreationPrivate::AttachStyle, dynamicView, style, item);
    }
    const bool nested = IsInNestedList(item);
    ItemPlace place;
    if (!style.IsNone() && (listIndentState == nullptr || !nested)) place = MeasureListItem(item, style);
    if (listIndentState == nullptr) {
      listIndentState = new ListIndentState{place.left, place.top, currentPageNumber, 0, 0, false, {}};
    } else {
      ClassifyListItem(item, paragraph, place, nested);
    }
    // Set after the classification, which still needs the alignment of the item before.
    lastListAlignment = place.align;
  });
}

CDynamicViewStyler::ItemPlace CDynamicViewStyler::MeasureListItem(pdf::Element item, pdf::ViewStyle style) {
  ItemPlace place;
  place.align = NameProperty(style, "text-align");
  // Without an alignment name the box is not read, and the place keeps its initial edges.
  if (place.align.empty()) return place;
  pdf::FixedRect box;
  GetStructElemBBox(item, &box, {}, false);
  place.left = Points(box.left);
  place.top = Points(box.top);
  return place;
}

// Turns the item's left edge into a level. For items down a page at 72, 90, 108, 90 and 72 points,
// the first starts the state at level 0, the next two reach levels 1 and 2, the fourth returns to
// 1 and the last to 0. Nested items keep the level unchanged.
void CDynamicViewStyler::ClassifyListItem(pdf::Element item, const word::Paragraph& paragraph,
                                          const ItemPlace& place, bool nested) {
  ListIndentState& state = *listIndentState;
  bool deeper = true;
  // When the alignment changes, the left edges alone do not prove a deeper indent, so Word's own
  // indents must confirm it.
  if (!lastListAlignment.empty() && lastListAlignment != place.align) deeper = WordIndentIsDeeper(paragraph);
  const int32_t dx = place.left - state.lastLeft;
  // Page coordinates grow upwards, so an item further down has a smaller top. A top equal to or
  // above the last one on the same page means the item does not follow below it, and its left edge
  // says nothing about the level.
  const bool sameLine = state.lastTop <= place.top && state.lastPage == currentPageNumber;
  if (!nested && !sameLine) {
    if (std::abs(dx) < kLevelStep && state.level > 0) {
      ClassifyAtLevel(item);
    } else if (dx > kLevelStep && deeper) {
      ++state.level;
      // The edge is stored just when a level is first reached; coming back to that level later
      // does not move it.
      if (state.level > state.deepestLevel)
        state.levelLeft[state.level] = place.left, state.deepestLevel = state.level;
      ClassifyAtLevel(item);
    } else if (state.lastLeft - place.left > kLevelStep) {
      // Levels deepen by one at a time, so each level from 1 to the deepest has a stored edge.
      // With edges 90 and 108 for levels 1 and 2, an item at 90 fails level 2 and stops at 1, and
      // one at 72 falls through to 0.
      int32_t level = state.deepestLevel;
      while (level >= 1 && place.left < state.levelLeft[level]) --level;
      state.level = level;
      if (level != 0) ClassifyAtLevel(item);
    }
  }
  // Small shifts do not move the reference edge, so they cannot add up: items at 72, 75 and 78 are
  // all measured against 72.
  if (std::abs(dx) > kLevelStep && !nested) state.lastLeft = place.left;
  state.lastTop = place.top;
  state.lastPage = currentPageNumber;
}

void CDynamicViewStyler::ClassifyAtLevel(pdf::Element item) {
  ListIndentState& state = *listIndentState;
  const std::string name = kLevelClassPrefix + std::to_string(state.level);
  CallHost(pdf::StructWrite::AddClass, item, MakeAtom(name.c_str()));
  // One queued item per state is enough, because NestListsByLevel goes from it to its parent list
  // and works through all of that list's kids.
  if (state.queued) return;
  listItemQueue.push_back(item);
  state.queued = true;
}

void CDynamicViewStyler::ApplyListItemBackground(pdf::Element element, const std::string& background) {
  TryHostStep("ApplyListItemBackground", [&] {
    const pdf::Element item = ParentOf(element);
    if (!IsElementOfType(item, GetLIAtom())) return;
    pdf::ViewStyle style = GetDynamicViewStyle(item, dynamicView);
    // A style that was already there is changed in place; one made here must still be attached to
    // the item, which happens once it is filled.
    const bool made = style.IsNone();
    if (made) style = CallHost(pdf::FTDocCreationPrivate::NewStyle, dynamicView);
    if (style.IsNone()) return;
    TextStyleInfo info;
    info.background = background;
    ApplyTextStyles(item, style, TextStyleFlag::kShading, &info, 0);
    if (made) CallHost(pdf::FTDocCreationPrivate::AttachStyle, dynamicView, style, item);
  });
}

void CDynamicViewStyler::MoveToList(pdf::Element item, pdf::Element list) {
  const pdf::Element parent = ParentOf(item);
  if (parent.IsNone()) return;
  // The item is taken out of its old parent first, so that it never stands under two parents.
  CallHost(pdf::StructWrite::RemoveKid, parent, item);
  CallHost(pdf::StructWrite::InsertKid, list, item, kAppendKidIndex);
}

void CDynamicViewStyler::NestListsByLevel() {
  for (const pdf::Element queued : listItemQueue)
    TryHostStep("NestListsByLevel", [&] {
      const pdf::Element list = ParentOf(queued);
      if (!list.IsNone()) NestListItems(list);
    });
}

// Moves items with a level class into sublists of the items before them. With levels 0, 1, 1, 0,
// the second item goes into a new sublist of the first, the third joins it there, and the fourth
// stays, leaving two items in the outer list.
void CDynamicViewStyler::NestListItems(pdf::Element list) {
  pdf::Element previous;
  int32_t previousLevel = 0;
  std::vector<std::pair<pdf::Element, int32_t>> seen;
  int32_t count = KidCountOf(list);
  for (int32_t j = 0; j < count; ++j) {
    const StructKid kid = ReadStructKid(list, j);
    int32_t level = 0;
    if (kid.IsElement() && TypeOf(kid.element) == GetLIAtom()) {
      HostElementClasses classes(kid.element);
      level = GetClassNumber(classes, kLevelClassPrefix);
      const pdf::Element target = NestingTarget(previous, previousLevel, level, seen);
      // An item that already stands in the target list stays where it is.
      if (!target.IsNone() && target != list) {
        MoveToList(kid.element, target);
        // The move shifts the following kids down by one, so the index steps back to meet the next
        // kid, and the count shrinks with the list.
        --j, --count;
      }
    }
    // A kid that is no list item is recorded at level 0, so a levelled item after it counts as a
    // step deeper.
    previousLevel = level;
    seen.emplace_back(kid.element, level);
    previous = kid.element;
  }
}

// Picks the list an item of the given level belongs in; none means that the item stays where it
// is.
pdf::Element CDynamicViewStyler::NestingTarget(pdf::Element previous, int32_t previousLevel, int32_t level,
                                               const std::vector<std::pair<pdf::Element, int32_t>>& seen) {
  if (level == 0) return {};
  // A jump of several levels, such as from 0 to 2, still opens a single sublist.
  if (level > previousLevel) return previous.IsNone() ? pdf::Element() : NewSublistIn(previous);
  if (level == previousLevel) {
    const pdf::Element parent = previous.IsNone() ? pdf::Element() : ParentOf(previous);
    return IsElementOfType(parent, GetLAtom()) ? parent : pdf::Element();
  }
  // Going back up, the nearest earlier item of the same or a lower level decides, level 0 aside.
  // After levels 1, 2, 3, a 2 joins the list of the earlier 2. After 1, 3, a 2 goes into the
  // sublist of the 1, which already holds the 3.
  for (auto record = seen.rbegin(); record != seen.rend(); ++record) {
    if (record->second == 0 || record->second > level) continue;
    if (record->second == level) {
      const pdf::Element parent = ParentOf(record->first);
      return IsElementOfType(parent, GetLAtom()) ? parent : pdf::Element();
    }
    return SublistOf(record->first);
  }
  return {};
}

pdf::Element CDynamicViewStyler::NewSublistIn(pdf::Element item) {
  pdf::Element list;
  const int32_t kids = KidCountOf(item);
  for (int32_t i = 0; i < kids; ++i) {
    const StructKid kid = ReadStructKid(item, i);
    // The sublist belongs inside the item's body, so an item without one gives none and the caller
    // moves nothing.
    if (!kid.IsElement() || TypeOf(kid.element) != GetLBodyAtom()) continue;
    list = NewElement(pdfDocument, GetLAtom());
    CallHost(pdf::StructWrite::InsertKid, kid.element, list, kAppendKidIndex);
  }
  return list;
}

pdf::Element CDynamicViewStyler::SublistOf(pdf::Element item) {
  const int32_t kids = KidCountOf(item);
  for (int32_t i = 0; i < kids; ++i) {
    const StructKid body = ReadStructKid(item, i);
    if (!body.IsElement() || TypeOf(body.element) != GetLBodyAtom()) continue;
    const int32_t bodyKids = KidCountOf(body.element);
    for (int32_t k = 0; k < bodyKids; ++k) {
      const StructKid kid = ReadStructKid(body.element, k);
      if (kid.IsElement() && TypeOf(kid.element) == GetLAtom()) return kid.element;
    }
  }
  return {};
}

// A list in a multi-column section gets just a class; elsewhere its distance from the margin
// becomes a left padding in percent of the text width.
void CDynamicViewStyler::StyleMultiColumnList(pdf::Element list, const word::Paragraph& paragraph) {
  if (!multiColumnSections.empty()) {
    const int32_t section = paragraph.Range().Get<int32_t>(
        u"Information", static_cast<int32_t>(word::WdInformation::ActiveEndSectionNumber));
    if (multiColumnSections.count(section) != 0) {
      TryHostStep("StyleMultiColumnList class",
                  [&] { CallHost(pdf::StructWrite::AddClass, list, MakeAtom("MultiColumnList")); });
      return;
    }
  }
  TryHostStep("StyleMultiColumnList", [&] {
    pdf::FixedRect box;
    GetStructElemBBox(list, &box, {}, false);
    pdf::ViewStyle style = GetDynamicViewStyle(list, dynamicView);
    const bool made = style.IsNone();
    if (made) style = CallHost(pdf::FTDocCreationPrivate::NewStyle, dynamicView);
    if (style.IsNone()) return;
    int32_t width = 0, margin = 0;
    GetSectionTextArea(width, margin);
    // The width is the divisor below, so a section without one leaves the list unpadded.
    if (width == 0) return;
    const float left = CallHost(pdf::PendSupport::FixedToFloat, box.left);
    // With a left edge of 108, a margin of 72 and a width of 468, this is 36 * 100 / 468, cut to 7
    // percent. A list that starts left of the margin gets 0.
    const auto padding =
        static_cast<int32_t>(std::max(0.0f, left - static_cast<float>(margin)) * 100.0f / width);
    CallHost(pdf::FTDocCreationPrivate::SetStyleLength, style, MakeAtom("padding-left"),
             static_cast<float>(padding), pdf::kStylePercent);
    if (made) CallHost(pdf::FTDocCreationPrivate::AttachStyle, dynamicView, style, list);
  });
}

// Moves the body's first inline shape into a new label placed in front of the body, under the same
// parent.
void CDynamicViewStyler::WrapPictureBullet(pdf::Element body) {
  TryHostStep("WrapPictureBullet", [&] {
    const int32_t kids = KidCountOf(body);
    for (int32_t i = 0; i < kids; ++i) {
      const StructKid kid = ReadStructKid(body, i);
      if (!kid.IsElement() || TypeOf(kid.element) != GetInlineShapeAtom()) continue;
      const pdf::Element label = NewElement(pdfDocument, GetLblAtom());
      CallHost(pdf::StructWrite::RemoveKid, body, kid.element);
      CallHost(pdf::StructWrite::InsertKid, label, kid.element, kFirstPosition);
      CallHost(pdf::StructWrite::InsertKid, ParentOf(body), label, kFirstPosition);
      // Stopping here also matters for the loop, whose indexes and kid count no longer fit the
      // body after the removal.
      return;
    }
  });
}

}  // namespace vlmx
