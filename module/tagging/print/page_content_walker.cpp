// The walk over one part of the output page (before, inside or after the body range): every
// run goes to the paragraph tagger or an artifact step, every other object to the step that
// takes it, or into a layout artifact of the rebuilt page.
#include <algorithm>
#include <limits>

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/outline_span.h"
#include "module/structmodel/paragraph.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/print/colour_raster.h"
#include "module/tagging/print/layout_artifacts.h"
#include "module/tagging/print/page_steps.h"
#include "module/tagging/print/page_tag_record.h"
#include "module/tagging/print/page_walker.h"
#include "module/tagging/print/paragraph_runs.h"
#include "module/tagging/print/print_request.h"
#include "module/tagging/print/shape_transparency.h"
#include "module/tagging/print/text_run_info.h"
#include "module/tagging/print/walk_objects.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// The copy mode that copies what an object holds as well.
constexpr int32_t kDeepCopy = 2;
constexpr bool kInlineProperties = true;
/// How far in from a run's ends its two raster samples lie, in points.
constexpr float kSampleInset = 2.0f;

enum class WalkState { Undecided, HeaderOrFooter, Body };

/// The state of one walk over a part of the page.
class ContentWalk {
 public:
  ContentWalk(const PageSteps& steps, PageTagRecord& record, int32_t mode)
      : steps_(steps), record_(record), mode_(mode) {}

  /// Walks the runs [first, end) of a text object; `end` follows the runs that splits add.
  void WalkText(pdf::ContentObject text, int32_t objectIndex, int32_t first, int32_t end);
  /// Dispatches a non-text object; returns the index of the last object it consumed.
  int32_t WalkObject(pdf::ContentObject object, int32_t objectIndex);

 private:
  bool SpansTwoElements(const TextRunInfo& info) const;
  void SplitRun(pdf::ContentObject text, int32_t objectIndex, int32_t run, int32_t& end);
  void TagUnplacedRun(pdf::ContentObject text, int32_t run, const TextRunInfo& info);
  bool TagOutlineObject(pdf::ContentObject object);
  bool TagShapeObject(pdf::ContentObject object);
  void TagUnclaimedObject(pdf::ContentObject object);
  void CloseThePreviousElement();

  const PageSteps& steps_;
  PageTagRecord& record_;
  int32_t mode_;
  WalkState state_ = WalkState::Undecided;
  bool elementSeen_ = false;
  bool walkFirstContent_ = true;
};

bool ContentWalk::SpansTwoElements(const TextRunInfo& info) const {
  // A run that the comparison print shows in one colour belongs to one paragraph, whatever the
  // raster shows where text boxes overlap.
  if (record_.m_comparedRuns.ColourHolding(info.quad) != 0) return false;
  const float left = FixedToPoints(info.quad.topLeft.h), top = FixedToPoints(info.quad.topLeft.v);
  const float right = FixedToPoints(info.quad.bottomRight.h), bottom = FixedToPoints(info.quad.bottomRight.v);
  const auto sample = [&](float x, float y) {
    return SampleRaster(record_, static_cast<int32_t>(x), static_cast<int32_t>(y));
  };
  if (record_.m_rotation == 0) {
    const float middle = (top + bottom) / 2.0f;
    return sample(left + kSampleInset, middle) != sample(right - kSampleInset, middle);
  }
  const float middle = (left + right) / 2.0f;
  return sample(middle, top + kSampleInset) != sample(middle, bottom - kSampleInset);
}

/// The split runs shift the later runs of the object: the walk's end and any body bound
/// behind the split run move with them, so that each run is placed once.
void ShiftRunBounds(PageTagRecord& record, int32_t objectIndex, int32_t run, int32_t added) {
  if (objectIndex == record.m_bodyStartObject && record.m_bodyStartRun > run) record.m_bodyStartRun += added;
  if (objectIndex == record.m_bodyEndObject && record.m_bodyEndRun > run &&
      record.m_bodyEndRun < std::numeric_limits<int32_t>::max() - added)
    record.m_bodyEndRun += added;
}

void ContentWalk::SplitRun(pdf::ContentObject text, int32_t objectIndex, int32_t run, int32_t& end) {
  const int32_t before = RunCount(text);
  SplitRunIntoCharacters(record_, text, run);
  const int32_t added = RunCount(text) - before;
  end += added;
  ShiftRunBounds(record_, objectIndex, run, added);
}

void ContentWalk::WalkText(pdf::ContentObject text, int32_t objectIndex, int32_t first, int32_t end) {
  for (int32_t r = first; r < end; ++r) {
    TextRunInfo info;
    ReadTextRunInfo(record_, text, r, info);
    if (SpansTwoElements(info)) {
      SplitRun(text, objectIndex, r, end);
      ReadTextRunInfo(record_, text, r, info);
    }
    const int32_t before = RunCount(text);
    const bool handled = TagParagraphRun(steps_, record_, text, r, info, mode_, walkFirstContent_);
    if (record_.m_runsChanged) {
      // The tagger split the run and placed its first character.
      const int32_t added = RunCount(text) - before;
      end += added;
      ShiftRunBounds(record_, objectIndex, r, added);
      record_.m_runsChanged = false;
      continue;
    }
    if (handled) {
      elementSeen_ = true;
      CloseThePreviousElement();
      state_ = WalkState::Body;
    } else {
      TagUnplacedRun(text, r, info);
    }
  }
}

void ContentWalk::TagUnplacedRun(pdf::ContentObject text, int32_t run, const TextRunInfo& info) {
  const bool mayBeHeaderOrFooter =
      !elementSeen_ && (mode_ == kWalkBeforeBody || record_.m_floatingShapes == nullptr);
  if (!mayBeHeaderOrFooter) return steps_.TagPrintingArtifactRun(record_, text, run, true);
  if (state_ == WalkState::Body && record_.m_watermarkArtifact.IsNone())
    return steps_.TagPrintingArtifactRun(record_, text, run, false);
  if (steps_.TagHeaderFooterRun(record_, text, run, info))
    state_ = WalkState::HeaderOrFooter;
  else
    steps_.TagPrintingArtifactRun(record_, text, run, false);
}

bool ContentWalk::TagOutlineObject(pdf::ContentObject object) {
  const CParagraph* paragraph = PrintPreparation().lastTaggedParagraph;
  auto* outline = paragraph != nullptr ? dynamic_cast<COutline*>(paragraph->m_currentSpan) : nullptr;
  if (outline == nullptr) return false;
  const pdf::ContentObject copy = CallHost(pdf::PageEditWrite::CopyObject, object, kDeepCopy);
  pdf::Content content;
  if (record_.m_outlineSpan == outline) {
    content = CallHost(pdf::PageEditRead::ContainerContent, record_.m_outlineContainer);
  } else {
    content = CallHost(pdf::PageEditWrite::NewContent);
    const pdf::ContentObject container =
        CallHost(pdf::PageEditWrite::NewContainer, MakeAtom("Outline"), pdf::Object{}, kInlineProperties);
    CallHost(pdf::PageEditWrite::SetContainerContent, container, content);
    CallHost(pdf::PageEditWrite::InsertObject, record_.m_outputContent, pdf::kInsertLast, container);
    CallHost(pdf::StructWrite::InsertMarkedContentKid, outline->m_element,
             CallHost(pdf::DocModel::PageDictionary, record_.m_page), container, pdf::kInsertLast);
    record_.m_outlineContainer = container;
  }
  CallHost(pdf::PageEditWrite::InsertObject, content, pdf::kInsertLast, copy);
  record_.m_outlineSpan = outline;
  return true;
}

bool ContentWalk::TagShapeObject(pdf::ContentObject object) {
  const bool taken =
      mode_ == kWalkBody
          ? steps_.TagInlineShapeObject(record_, object) || steps_.TagFloatingShapeObject(record_, object)
          : steps_.TagFloatingShapeObject(record_, object) || steps_.TagInlineShapeObject(record_, object);
  if (!taken) return false;
  if (state_ == WalkState::HeaderOrFooter) state_ = WalkState::Body;
  elementSeen_ = true;
  CloseThePreviousElement();
  return true;
}

void ContentWalk::TagUnclaimedObject(pdf::ContentObject object) {
  TagLayoutArtifactObject(record_, object);
  record_.m_currentElement = {};
  record_.m_currentContainer = {};
  state_ = WalkState::Body;
}

int32_t ContentWalk::WalkObject(pdf::ContentObject object, int32_t objectIndex) {
  const pdf::ContentKind kind = CallHost(pdf::PageEditRead::Kind, object);
  if (kind == pdf::ContentKind::Path || kind == pdf::ContentKind::Image)
    Swallow(ErrorKinds::Any, "ApplyShapeTransparency", [&] { ApplyShapeTransparency(record_, object); });
  if (TagOutlineObject(object)) return objectIndex;
  int32_t last = objectIndex;
  if (steps_.TagBackgroundOrWatermark(record_, object, last, mode_)) return last;
  if (TagShapeObject(object)) return objectIndex;
  if (state_ != WalkState::Body && steps_.TagHeaderFooterElement(record_, object)) {
    state_ = WalkState::HeaderOrFooter;
    return objectIndex;
  }
  TagUnclaimedObject(object);
  return objectIndex;
}

void ContentWalk::CloseThePreviousElement() {
  CStructElem* previous = record_.m_previousElement;
  if (previous != nullptr && !previous->m_pdfDocument.IsNone() && previous != record_.m_lastTaggedElement)
    previous->m_closed = 1;
  record_.m_previousElement = record_.m_lastTaggedElement;
}

}  // namespace

void PageContentWalker(const PageSteps& steps, PageTagRecord& record, int32_t firstObject, int32_t firstRun,
                       int32_t lastObject, int32_t lastRun, int32_t mode) {
  ContentWalk walk(steps, record, mode);
  for (int32_t o = firstObject; o <= lastObject; ++o) {
    if (o >= ObjectCount(record.m_pageContent)) return;
    const pdf::ContentObject object = ObjectAt(record.m_pageContent, o);
    if (CallHost(pdf::PageEditRead::Kind, object) == pdf::ContentKind::Text) {
      const int32_t runs = RunCount(object);
      walk.WalkText(object, o, o == firstObject ? firstRun : 0,
                    o == lastObject ? std::min(lastRun, runs) : runs);
    } else if (o != lastObject || lastRun > 0) {
      // A walk whose bound ends before the first run of its last object does not reach it.
      o = walk.WalkObject(object, o);
    }
  }
}

}  // namespace vlmx
