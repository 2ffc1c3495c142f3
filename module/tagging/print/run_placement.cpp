/*
 * Places one text run of a printed page in both the rebuilt page content and the structure tree.
 * PlaceInParagraph or PlaceInShape picks the target; the target step then settles tag, owner and
 * destination text, OpenContainer wraps a new text and hooks it to the owner, and AppendRun adds
 * the run. Members pass these choices along, so the target step has to run first. The model
 * elements remember their source text object, which lets later runs of that object continue in the
 * same container.
 */
#include "module/tagging/print/run_placement.h"

#include <cmath>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/drop_cap.h"
#include "module/structmodel/hyperlink.h"
#include "module/structmodel/paragraph.h"
#include "module/structmodel/shapes.h"
#include "module/structmodel/span.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/text_run_unicode.h"
#include "module/tagging/print/colour_raster.h"
#include "module/tagging/print/filled_paragraphs.h"
#include "module/tagging/print/page_tag_record.h"
#include "module/tagging/print/paragraph_runs.h"
#include "module/tagging/print/print_request.h"
#include "module/tagging/print/text_run_info.h"
#include "platform/com/error.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

constexpr bool kInlineProperties = true;
constexpr bool kDirect = false;

// Half a turn keeps lines horizontal, so 180 does not count.
bool IsQuarterTurned(uint16_t rotation) { return rotation == 90 || rotation == 270; }

int32_t ObjectCount(pdf::Content content) { return CallHost(pdf::PageEditRead::ObjectCount, content); }

bool EndsWithText(pdf::Content content) {
  const int32_t count = ObjectCount(content);
  return count > 0 && CallHost(pdf::PageEditRead::Kind, CallHost(pdf::PageEditRead::ObjectAt, content,
                                                                 count - 1)) == pdf::ContentKind::Text;
}

/// A new "TagSuspect" wrapper with an empty content, appended to the page being rebuilt.
pdf::Content RenewSuspectWrapper(CParagraph& paragraph) {
  const pdf::ObjDocument document = PrintRequest().pdfObjDocument;
  const pdf::Object properties = CallHost(pdf::PdfObj::NewDictionary, document, kDirect, 1);
  CallHost(pdf::PdfObj::DictPut, properties, MakeAtom("TagSuspect"),
           CallHost(pdf::PdfObj::NewName, document, kDirect, MakeAtom("Ordering")));
  const pdf::ContentObject wrapper =
      CallHost(pdf::PageEditWrite::NewContainer, MakeAtom("TagSuspect"), properties, kInlineProperties);
  // Lets go of the paragraph's handle only; the earlier wrapper was inserted into the page and
  // stays there with its content.
  if (!paragraph.m_suspectContent.IsNone()) CallHost(pdf::PageEditRead::Release, paragraph.m_suspectContent);
  paragraph.m_suspectContent = CallHost(pdf::PageEditWrite::NewContent);
  CallHost(pdf::PageEditWrite::SetContainerContent, wrapper, paragraph.m_suspectContent);
  // The paragraph does not know its page, so the rebuilt content is reached through the
  // preparation context, and a missing current page is an error.
  const PageTagRecord* page = PrintPreparation().currentPage;
  if (page == nullptr) throw com::Error(com::E_POINTER, "no page being tagged");
  CallHost(pdf::PageEditWrite::InsertObject, page->m_outputContent, pdf::kInsertLast, wrapper);
  return paragraph.m_suspectContent;
}

/// Where a paragraph's new container goes: the rebuilt page, or its open "TagSuspect" wrapper
/// (renewed once other content has been appended behind it).
pdf::Content ContainerTarget(const PageTagRecord& record, CParagraph* paragraph) {
  if (paragraph == nullptr || paragraph->m_suspectContent.IsNone()) return record.m_outputContent;
  if (EndsWithText(record.m_outputContent) || ObjectCount(paragraph->m_suspectContent) == 0)
    return paragraph->m_suspectContent;
  return RenewSuspectWrapper(*paragraph);
}

void ClearParagraphEmpty(CStructElem* element) {
  if (auto* paragraph = dynamic_cast<CParagraph*>(element)) MarkParagraphFilled(*paragraph);
}

/// The link that the span is or lies in (a note reference's superscript lies in its link).
CHyperlink* EnclosingLink(CSpan* span) {
  // The climb passes through spans only and ends at the first element of another kind. The test
  // for an element that is its own parent keeps it from running forever. A null span, meaning text
  // of the paragraph itself, gives no link.
  for (CStructElem* element = span; element != nullptr; element = element->m_parent) {
    if (auto* link = dynamic_cast<CHyperlink*>(element)) return link;
    if (dynamic_cast<CSpan*>(element) == nullptr || element->m_parent == element) return nullptr;
  }
  return nullptr;
}

/// The open span whose element a run's text goes into: the span itself, or past spans that
/// stand aside (a comment under PDF/A) the nearest one above; null for the paragraph itself.
CSpan* SpanWithElement(CSpan* span) {
  if (span == nullptr || !span->StandsAside()) return span;
  return dynamic_cast<CSpan*>(span->ElementParent());
}

}  // namespace

// The walk's first-content flag is held by reference, so clearing it here also changes what the
// placements of later runs see.
RunPlacement::RunPlacement(PageTagRecord& record, pdf::ContentObject text, int32_t run,
                           const TextRunInfo& info, bool& walkFirstContent)
    : record_(record), text_(text), run_(run), info_(info), walkFirstContent_(walkFirstContent) {}

// A clipped source gets a new text for each run in all three target steps, and OpenContainer then
// sets a copy of the clip on that text.
bool RunPlacement::HasClip() const { return !CallHost(pdf::PageEditRead::ClipOf, text_).IsNone(); }

// There are three outcomes. Without a drop cap for this colour the run goes to the open span or
// the paragraph. A run large enough to be the initial goes into the drop cap. A smaller run is
// text beside the initial and goes directly into the drop cap's parent paragraph, with no span; if
// that parent is no paragraph, the result is false.
bool RunPlacement::ChooseSpanTarget(CParagraph*& paragraph, CSpan*& span, int32_t colour) {
  CDropCap* dropCap = nullptr;
  paragraph->GetDropCapById(&dropCap, colour);
  span = dropCap != nullptr ? dropCap : SpanWithElement(paragraph->m_currentSpan);
  if (dropCap == nullptr) return true;
  const float x0 = FixedToPoints(info_.quad.topLeft.h), y0 = FixedToPoints(info_.quad.topLeft.v);
  const float x1 = FixedToPoints(info_.quad.bottomRight.h), y1 = FixedToPoints(info_.quad.bottomRight.v);
  // The extent across the line: vertical, or horizontal on a page turned a quarter.
  const bool initial = IsQuarterTurned(record_.m_rotation) ? dropCap->ExceedsTolerance(y0, x0, y1, x1)
                                                           : dropCap->ExceedsTolerance(x0, y0, x1, y1);
  if (initial) {
    dropCap->SetBBoxOnce(x0, y0, x1, y1);
    return true;
  }
  // Only the first smaller run sets the top, and only on an unturned page, where the vertical
  // coordinate runs across the lines.
  if (dropCap->m_topOverride == CDropCap::kUnset && record_.m_rotation == 0) dropCap->m_topOverride = y0;
  paragraph = dynamic_cast<CParagraph*>(dropCap->m_parent);
  span = nullptr;
  return paragraph != nullptr;
}

void RunPlacement::TargetSpan(CParagraph& paragraph, CSpan& span) {
  tag_ = "Span";
  // A text is continued only while runs of the same source reach this span without a break. If the
  // paragraph has taken a run directly since, its m_textObject is set and the span needs a new
  // text; otherwise this run would land ahead of that one.
  if (span.m_sourceText != text_ || span.m_text.IsNone() || !paragraph.m_textObject.IsNone() || HasClip()) {
    span.m_text = CallHost(pdf::PageEditWrite::NewText);
    newText_ = true;
    span.m_containerFlag = 0;
    if (span.ElementParent() == &paragraph) MarkParagraphFilled(paragraph);
    owner_ = span.m_element;
    span.m_sourceText = text_;
    span.AttachToParent();
    span.WriteBaselineShift(FixedToPoints(info_.quad.topLeft.h), FixedToPoints(info_.quad.topLeft.v),
                            FixedToPoints(info_.quad.bottomRight.h), FixedToPoints(info_.quad.bottomRight.v),
                            static_cast<int16_t>(record_.m_rotation));
    // The counterpart of the test above: the paragraph's next direct run no longer matches its
    // source and so starts a container behind this span, which keeps the order of the runs.
    paragraph.m_textObject = {};
  }
  destination_ = span.m_text;
}

void RunPlacement::TargetParagraph(CParagraph& paragraph, bool listFirst) {
  tag_ = "P";
  // Besides a changed source or a clip, the first content of a walk that begins a list item forces
  // a new text, so that it does not run on in the text of what came before.
  if (paragraph.m_textObject != text_ || paragraph.m_container.IsNone() || HasClip() ||
      (listFirst && walkFirstContent_)) {
    if (!paragraph.m_container.IsNone()) CallHost(pdf::PageEditRead::Release, paragraph.m_container);
    paragraph.m_container = CallHost(pdf::PageEditWrite::NewText);
    newText_ = true;
    MarkParagraphFilled(paragraph);
    owner_ = paragraph.m_element;
    paragraph.m_textObject = text_;
    walkFirstContent_ = false;
  }
  destination_ = paragraph.m_container;
}

pdf::FixedQuad RunPlacement::LinkRectangle() const {
  pdf::FixedQuad rect = info_.quad;
  const pdf::Fixed pageRight = record_.m_pageWidth * pdf::kFixedOne;
  // Most runs end here, within the page, and need no look at their characters.
  if (FixedToPoints(info_.quad.bottomRight.h) <= static_cast<float>(record_.m_pageWidth)) return rect;
  // Cut a run that runs off the page at the left edge of its last character off the page.
  const int32_t first = CallHost(pdf::PageEditRead::RunFirstChar, text_, run_);
  // Searches from the end, as the overflow is at the right. On a page 612 points wide, a last
  // character reaching from 606 to 614 crosses the edge, and the rectangle is cut back to 606. If
  // no single character crosses, the run's own quad is kept.
  for (int32_t c = first + CallHost(pdf::PageEditRead::RunCharCount, text_, run_) - 1; c >= first; --c) {
    pdf::FixedQuad character;
    CallHost(pdf::PageEditRead::RunQuad, text_, pdf::kByCharacter, c, &character);
    if (character.bottomRight.h > pageRight) {
      rect.bottomRight.h = character.topLeft.h;
      break;
    }
  }
  return rect;
}

void RunPlacement::KeepShownText(CHyperlink& link) const {
  // The link's text grows run by run, so it reads in the order of placement; a run without Unicode
  // text adds nothing.
  if (const std::optional<std::u16string> shown = GetTextRunUnicode(text_, pdf::kByRun, run_))
    link.m_shownText += *shown;
}

bool RunPlacement::PlaceInParagraph(CParagraph& paragraph, int32_t colour, bool wholeLinkNew, bool listFirst,
                                    double rx, double ry) {
  CParagraph* target = &paragraph;
  CSpan* span = nullptr;
  // A refusal comes before any text or container is made. On success `target` may have become the
  // drop cap's parent, which is why the steps below use it and not `paragraph`.
  if (!ChooseSpanTarget(target, span, colour)) return false;
  if (span != nullptr)
    TargetSpan(*target, *span);
  else
    TargetParagraph(*target, listFirst);
  const pdf::FixedQuad rect = LinkRectangle();
  // For a wholly new link the target paragraph passes the rectangle to its links by the colour
  // sampled at the run's position; otherwise only the chosen span receives it, and direct
  // paragraph text records none.
  if (wholeLinkNew)
    target->AddRectToLinks(SampleRaster(record_, static_cast<int32_t>(rx), static_cast<int32_t>(ry)), rect);
  else if (span != nullptr)
    span->AddRect(rect);
  if (CHyperlink* link = EnclosingLink(span)) KeepShownText(*link);
  walkFirstContent_ = false;
  OpenContainer(target);
  AppendRun();
  if (target->m_containerFlag == 0)
    record_.m_paragraphStartIndex = static_cast<int32_t>(record_.m_lastParagraphIndex);
  return true;
}

void RunPlacement::TargetShape(CShape& shape) {
  tag_ = "P";
  if (shape.m_sourceText != text_ || shape.m_text.IsNone() || HasClip()) {
    shape.m_text = CallHost(pdf::PageEditWrite::NewText);
    newText_ = true;
    owner_ = shape.m_element;
    shape.m_sourceText = text_;
  }
  destination_ = shape.m_text;
  // Floating shapes leave here without being attached, as do inline shapes that are already in the
  // tree or have no parent to go into.
  if (dynamic_cast<CInlineShape*>(&shape) == nullptr || shape.m_attached != 0 || shape.m_parent == nullptr)
    return;
  // An inline shape enters the tree with its first run, with its link when it has one.
  CallHost(pdf::StructWrite::InsertKid, shape.m_parent->m_element, shape.m_element, pdf::kInsertLast);
  if (!shape.m_link.m_target.empty() && !shape.m_link.m_element.IsNone())
    CallHost(pdf::StructWrite::InsertKid, shape.m_element, shape.m_link.m_element, pdf::kInsertLast);
  // The parent paragraph counts as filled through the shape alone, even if it has no text of its
  // own.
  ClearParagraphEmpty(shape.m_parent);
  // Keeps the next run in this shape from inserting the same element a second time.
  shape.m_attached = 1;
}

bool RunPlacement::PlaceInShape(int32_t walkMode) {
  CInlineShape* inlineShape = nullptr;
  CNonInlineShape* floatingShape = nullptr;
  CShape* shape = nullptr;
  // Both kinds of shape are tried in either mode; the mode only decides which one wins where both
  // claim the run. The body prefers the inline shape, other walks the floating one.
  if (walkMode == kBodyWalkMode) {
    shape = FindInlineShapeAtRun(record_, info_, inlineShape) ? static_cast<CShape*>(inlineShape) : nullptr;
    if (shape == nullptr && FindFloatingShapeAtRun(record_, info_, floatingShape)) shape = floatingShape;
  } else {
    shape =
        FindFloatingShapeAtRun(record_, info_, floatingShape) ? static_cast<CShape*>(floatingShape) : nullptr;
    if (shape == nullptr && FindInlineShapeAtRun(record_, info_, inlineShape)) shape = inlineShape;
  }
  if (shape == nullptr) return false;
  record_.m_lastTaggedElement = shape;
  shape->m_empty = 0;
  TargetShape(*shape);
  // Without a paragraph the container goes straight into the rebuilt page, past any "TagSuspect"
  // wrapper.
  OpenContainer(nullptr);
  AppendRun();
  return true;
}

void RunPlacement::OpenContainer(CParagraph* paragraph) {
  walkFirstContent_ = false;
  record_.m_currentElement = {};
  record_.m_currentContainer = {};
  const pdf::Clip clip = CallHost(pdf::PageEditRead::ClipOf, text_);
  if (!clip.IsNone())
    CallHost(pdf::PageEditWrite::SetClip, destination_, CallHost(pdf::PageEditWrite::CopyClip, clip));
  // A continued text already has its container in the page and in the tree; a second one would tag
  // the same text twice.
  if (!newText_) return;
  const pdf::Content content = CallHost(pdf::PageEditWrite::NewContent);
  CallHost(pdf::PageEditWrite::InsertObject, content, pdf::kInsertLast, destination_);
  const pdf::ContentObject container =
      CallHost(pdf::PageEditWrite::NewContainer, MakeAtom(tag_), pdf::Object{}, kInlineProperties);
  CallHost(pdf::PageEditWrite::SetContainerContent, container, content);
  // The container gets two positions: one in the drawing order, in the page or the paragraph's
  // wrapper, and one in the tree, as the last kid of the owner.
  CallHost(pdf::PageEditWrite::InsertObject, ContainerTarget(record_, paragraph), pdf::kInsertLast,
           container);
  CallHost(pdf::StructWrite::InsertMarkedContentKid, owner_,
           CallHost(pdf::DocModel::PageDictionary, record_.m_page), container, pdf::kInsertLast);
  // Only the local handles are let go. The destination text is not released, because its model
  // element keeps it for the runs that follow.
  CallHost(pdf::PageEditRead::Release, content);
  CallHost(pdf::PageEditRead::Release, container);
}

// Runs for new and continued texts alike and adds at the end, so the runs in a container keep the
// order in which they were placed.
void RunPlacement::AppendRun() {
  CallHost(pdf::PageEditWrite::AddRun, destination_, pdf::kInsertLast,
           CallHost(pdf::PageEditRead::RunAt, text_, run_));
}

}  // namespace vlmx
