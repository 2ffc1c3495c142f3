/*
 * Puts the shapes and text boxes found in a Word document where their anchors are in the structure
 * tree. FixHeaderFooterElements sorts each group of m_textBoxMap by the markers in its key: header
 * and footer shapes are detached, shapes inside a text box move into that box, and the rest go to
 * their anchor paragraph. Text boxes that received shapes are gathered in m_collectedElements,
 * which GroupCollectedTextBoxElements uses up later, so it has to run after the anchoring.
 * ReparentCollectedElements works on the captions alone.
 */
#include "module/tagging/rework_steps/shape_fixups.h"

#include <algorithm>

#include "module/detectors/figure_grouping.h"
#include "module/detectors/heading_detector.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/element_moves.h"
#include "module/structmodel/pdf_text.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/structmodel/whitespace_queries.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework_steps/dynamic_route.h"
#include "module/tagging/rework_steps/element_move_under.h"
#include "module/tagging/rework_steps/marker_truncation.h"
#include "module/tagging/rework_steps/shape_keys.h"
#include "module/tagging/rework_steps/structure_kid_operations.h"
#include "module/tagging/tagging_context.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// The index that puts a kid first.
constexpr int32_t kInsertFirstIndex = -1;

bool IsNull(pdf::Object object) { return object.IsNone() || IsNullObject(object); }

/// The scan's keys are ASCII; the narrow maps hold them as they are.
std::string NarrowKey(const std::u16string& key) { return std::string(key.begin(), key.end()); }

// Indexes count from 0 and the identifiers from 1: key P12 with index 0 becomes P12, the marker
// and then 1.
std::u16string NumberedIdentifier(const std::u16string& key, std::u16string_view marker, int32_t index) {
  const std::string number = std::to_string(index + 1);
  return key + std::u16string(marker) + std::u16string(number.begin(), number.end());
}

// Gives an empty handle both when the host finds no parent and when the parent is null, so callers
// need only one test.
pdf::Element ParentOf(pdf::Element element) {
  pdf::Element parent;
  int32_t ignored = 0;
  if (!CallHost(pdf::StructRead::Parent, element, &parent, &ignored) || IsNull(parent)) return {};
  return parent;
}

bool IsHeaderOrFooterKey(const std::u16string& key) {
  return ContainsMarker(key, kHeaderMarker) || ContainsMarker(key, kFooterMarker);
}

/// A cell locator holds both a "C" and a "T" (P12C2T1).
bool IsTableCellKey(const std::u16string& key) {
  return ContainsMarker(key, u"C") && ContainsMarker(key, u"T");
}

/// Whether the title detection made the paragraph the document's title or subtitle: a text box
/// anchored there stays where it is.
bool IsTitleElement(pdf::Element paragraph) {
  const pdf::Atom type = TypeOf(paragraph);
  return type == MakeAtom("Title") || type == MakeAtom("Subtitle");
}

/// One key's elements beside or into the element of their anchor paragraph.
void AnchorShapesToParagraph(TaggingContext& context, std::u16string key,
                             const std::vector<pdf::Element>& elements) {
  TruncateAtMarker(key, kTextBoxMarker);
  // The cell test runs on the shortened key, so letters after the text box marker cannot make it
  // look like a cell locator.
  const bool inCell = IsTableCellKey(key);
  const auto found = context.m_paragraphElements.find(NarrowKey(key));
  if (found == context.m_paragraphElements.end()) return;
  const pdf::Element anchor = found->second;
  // Read once before the loop, so shapes moved to the anchor on the way do not change the answer
  // for later ones.
  const bool blank = IsWhitespaceOnlyParagraph(anchor, false, false);
  for (size_t i = 0; i < elements.size(); ++i) {
    const pdf::Element element = elements[i];
    const int32_t index = static_cast<int32_t>(i);
    if (IsNull(element)) continue;
    // The element goes beside the paragraph when the paragraph is blank or no record of kind zero
    // exists, and into it otherwise.
    const bool sibling = !ShapeRecordKindIsZero(context, key, index) || blank;
    bool done = false;
    // An inline shape that belongs inside the paragraph is not moved here; it goes straight to the
    // tagging below.
    if (sibling || TypeOf(element) != GetInlineShapeAtom()) {
      if (TypeOf(element) == GetTextBoxAtom() && IsTitleElement(anchor)) continue;
      done = MoveElementUnder(element, anchor, {.force = inCell, .asSibling = sibling, .offset = index}) &&
             sibling;
    }
    // Tagging is left for a paragraph with text whose element was not placed beside it. A text box
    // moved into the paragraph is therefore tagged as well, and so is an element whose move
    // failed.
    if (blank || done) continue;
    // The inline shape record is tried first, and the plain shape record only when that one could
    // not be used.
    if (!TagShapeByRecord(context, NumberedIdentifier(key, kInlineShapeNumberMarker, index), anchor, element,
                          index))
      TagShapeByRecord(context, NumberedIdentifier(key, kShapeNumberMarker, index), anchor, element, index);
  }
}

void FixShapeGroup(TaggingContext& context, const std::u16string& key,
                   const std::vector<pdf::Element>& elements) {
  if (key.empty() || elements.empty()) return;
  // The header and footer test comes first, so a key that also carries the in-text-box marker is
  // detached, not anchored.
  if (IsHeaderOrFooterKey(key)) {
    for (const pdf::Element element : elements) RemoveElementFromParent(element);
    return;
  }
  if (ContainsMarker(key, kInTextBoxMarker)) return AnchorShapesInTextBox(context, key, elements);
  AnchorShapesToParagraph(context, key, elements);
}

// Points into the context's map, so the result holds only as long as the record stays there; null
// when the identifier is unknown.
const WordShapeRecord* FindShapeRecord(const TaggingContext& context, const std::u16string& identifier) {
  const auto found = context.m_mapShapeRecords.find(NarrowKey(identifier));
  return found == context.m_mapShapeRecords.end() ? nullptr : &found->second;
}

bool IsUnderSection(pdf::Element element) {
  const pdf::Element parent = ParentOf(element);
  // An element without a parent counts as section level too, which keeps it from being wrapped
  // under an empty parent.
  return parent.IsNone() || TypeOf(parent) == GetSectAtom();
}

// Removes every entry of the element: AnchorShapesInTextBox adds a text box once for each shape
// moved into it, so the same one can be listed several times.
void EraseElement(std::vector<pdf::Element>& elements, pdf::Element element) {
  elements.erase(std::remove(elements.begin(), elements.end(), element), elements.end());
}

/// Text boxes standing inside another element are wrapped where they are.
void WrapNestedTextBoxes(TaggingContext& context) {
  std::vector<pdf::Element>& collected = context.m_collectedElements;
  for (size_t i = 0; i < collected.size();) {
    const pdf::Element element = collected[i];
    if (IsUnderSection(element)) {
      ++i;
      continue;
    }
    WrapElementInTextBox(context, element, ParentOf(element));
    // The index is not advanced here, since the next element moves into the freed position.
    collected.erase(collected.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

/// Text boxes at section level are wrapped in the order the sections hold them.
void WrapSectionTextBoxes(TaggingContext& context) {
  std::vector<pdf::Element>& collected = context.m_collectedElements;
  const int32_t sections = CallHost(pdf::StructRead::RootKidCount, context.m_structTreeRoot);
  for (int32_t s = 0; s < sections && !collected.empty(); ++s) {
    pdf::Element section;
    CallHost(pdf::StructRead::RootKidAt, context.m_structTreeRoot, s, &section);
    if (section.IsNone() || TypeOf(section) != GetSectAtom()) continue;
    // The kid count is read again each round because wrapping edits the section being walked.
    for (int32_t j = 0; j < KidCountOf(section); ++j) {
      const StructKid kid = ReadStructKid(section, j);
      if (!kid.IsElement() || std::find(collected.begin(), collected.end(), kid.element) == collected.end())
        continue;
      EraseElement(collected, kid.element);
      WrapElementInTextBox(context, kid.element, section);
    }
  }
}

void MoveCaption(const CaptionRecord& record) {
  // A caption whose object is null stays where it is.
  if (IsNull(record.object)) return;
  const pdf::Element parent = ParentOf(record.caption);
  // Detached first, so the caption never hangs under its old parent and the object at once. It
  // becomes the object's last kid when it follows the object and its first kid otherwise.
  if (!parent.IsNone()) RemoveElementKid(parent, record.caption);
  const bool after = record.position == CaptionPosition::AfterObject;
  CallHost(pdf::StructWrite::InsertKid, record.object, record.caption,
           after ? kAppendKidIndex : kInsertFirstIndex);
}

}  // namespace

void FixHeaderFooterElements(TaggingContext& context) {
  Swallow(ErrorKinds::Any, "FixHeaderFooterElements", [&] {
    HostFrame frame;
    // The groups are handled while the map is being walked, so the steps called here may look up
    // other groups in it but must not add or remove any.
    for (const auto& [key, elements] : context.m_textBoxMap) FixShapeGroup(context, key, elements);
  });
}

void AnchorShapesInTextBox(TaggingContext& context, std::u16string key,
                           const std::vector<pdf::Element>& elements) {
  TruncateAtMarker(key, kInTextBoxMarker);
  const auto found = context.m_textBoxMap.find(key);
  if (found == context.m_textBoxMap.end()) return;
  // The group under the shortened key can hold other shapes too; its first text box that is not
  // null takes the elements.
  const auto textBox = std::find_if(found->second.begin(), found->second.end(), [](pdf::Element element) {
    return !IsNull(element) && TypeOf(element) == GetTextBoxAtom();
  });
  if (textBox == found->second.end()) return;
  for (size_t j = elements.size(); j-- > 0;)
    if (MoveElementUnder(elements[j], *textBox, {.force = false, .asSibling = false, .offset = -1}))
      context.m_collectedElements.push_back(*textBox);
}

bool ShapeRecordKindIsZero(const TaggingContext& context, const std::u16string& key, int32_t index) {
  const WordShapeRecord* record =
      FindShapeRecord(context, NumberedIdentifier(key, kInlineShapeNumberMarker, index));
  // The second record is consulted when the first is missing or has a value other than zero, so a
  // zero in either one is enough. With neither record present the answer is false.
  if (record == nullptr || record->lastInSegment != 0)
    record = FindShapeRecord(context, NumberedIdentifier(key, kShapeNumberMarker, index));
  return record != nullptr && record->lastInSegment == 0;
}

bool TagShapeByRecord(TaggingContext& context, const std::u16string& identifier, pdf::Element anchor,
                      pdf::Element element, int32_t index) {
  const WordShapeRecord* record = FindShapeRecord(context, identifier);
  if (record == nullptr || record->markerPosition < 0 || !context.m_styler) return false;
  // The element's index in its group is taken off the recorded position: position 5 and index 2
  // give 3. True tells the caller that the styler was called, so no second identifier is tried.
  context.m_styler->TagHeaderFooterObject(record->markerPosition - index, anchor, element,
                                          HeaderFooterPlacement{record->pageIndex});
  return true;
}

void GroupCollectedTextBoxElements(TaggingContext& context) {
  if (context.m_collectedElements.empty()) return;
  Swallow(ErrorKinds::Any, "GroupCollectedTextBoxElements", [&] {
    HostFrame frame;
    // Nested text boxes are wrapped and taken off the list first, which leaves the section pass
    // only those at section level or without a parent.
    WrapNestedTextBoxes(context);
    if (!context.m_collectedElements.empty() && !context.m_structTreeRoot.IsNone())
      WrapSectionTextBoxes(context);
  });
}

// Has no error guard of its own: a host error passes to GroupCollectedTextBoxElements and ends the
// grouping there. An element without a page, or one that is not a kid of the given parent, is left
// unwrapped.
void WrapElementInTextBox(TaggingContext& context, pdf::Element element, pdf::Element parent) {
  HostFrame frame;
  const pdf::Object page = FirstPageOf(element);
  if (IsNullObject(page) || parent.IsNone()) return;
  const int32_t index = FindStructKidIndex(parent, element);
  if (index < 0) return;
  const auto pageIndex = static_cast<uint32_t>(CallHost(pdf::DocModel::PageNumber, page));
  pdf::Element textBox;
  GroupElementsIntoFigure(index, pageIndex, {element}, context.m_pdfDocument, CurrentDynamicView(), parent,
                          &textBox, GetTextBoxAtom(), nullptr, kNoAlignment);
}

void ReparentCollectedElements(TaggingContext& context) {
  if (context.m_captions.empty()) return;
  // One guard covers the whole loop, so an error on one caption leaves the captions after it
  // unmoved.
  Swallow(ErrorKinds::Any, "ReparentCollectedElements", [&] {
    HostFrame frame;
    for (const auto& [object, record] : context.m_captions) MoveCaption(record);
  });
}

}  // namespace vlmx
