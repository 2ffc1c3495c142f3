/*
 * Rebuilds one printed page by walking its objects alongside the same page of the comparison
 * print. AlignPrintedContents first fixes the body range in the record, and the later steps read
 * it from there. With floating shapes the page is handled in three passes, before, inside and
 * after the body; without them the whole page is the body. A pass paints comparison runs into the
 * raster before PageContentWalker goes over the output page. ReplacePageContent must come last, as
 * it empties the page and refills it from m_outputContent.
 */
#include "module/tagging/print/page_walker.h"

#include <algorithm>
#include <limits>

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/include/page_content_client.h"
#include "module/structmodel/shapes.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/pages/marker_run_text.h"
#include "module/tagging/print/colour_raster.h"
#include "module/tagging/print/element_lookup.h"
#include "module/tagging/print/page_steps.h"
#include "module/tagging/print/page_tag_record.h"
#include "module/tagging/print/paragraph_runs.h"
#include "module/tagging/print/run_text.h"
#include "module/tagging/print/text_run_info.h"
#include "module/tagging/print/walk_objects.h"
#include "platform/pdf/page_edit_content.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/positions.h"

namespace vlmx {

namespace {

/// A run or character bound that means "to the end".
constexpr int32_t kWholeObject = std::numeric_limits<int32_t>::max();

bool HasFloatingShapes(const PageTagRecord& record) { return record.m_floatingShapes != nullptr; }

// The end objects are one past the last index, unlike the indexes SetBodyEnd stores. With 5
// comparison objects the end is 5: painting stops at object 4 by its count check and takes that
// object's runs in full.
void SetWholePageBody(PageTagRecord& record, int32_t outputCount, int32_t compareCount) {
  record.m_bodyStartObject = record.m_bodyStartChar = record.m_bodyStartRun = 0;
  record.m_bodyEndObject = outputCount;
  record.m_bodyEndChar = record.m_bodyEndRun = kWholeObject;
  record.m_bodyStartCompareRun = 0;
  record.m_bodyEndCompareObject = compareCount;
  record.m_bodyEndCompareRun = kWholeObject;
}

/// The index of the next text object from `index` on (at most `count`).
int32_t NextTextObject(pdf::Content content, int32_t index, int32_t count) {
  while (index < count && ObjectKind(content, index) != pdf::ContentKind::Text) ++index;
  return index;
}

bool AnyOutlineMatched(const PageTagRecord& record) {
  for (const CShape* shape = record.m_floatingShapes; shape != nullptr; shape = shape->m_nextShape)
    if (static_cast<const CNonInlineShape*>(shape)->m_taggingPassFlag != 0) return true;
  return false;
}

/// The run of a text object that holds a character of it (the last run for a character past
/// the end).
int32_t RunHoldingCharacter(pdf::ContentObject text, int32_t character) {
  // Runs starting at 0, 5 and 9 with 5, 4 and 3 characters put character 6 in run 1 and character
  // 20 in run 2. A negative character gives run 0, and so does an object without runs, so the
  // result does not prove that the run exists.
  const int32_t runs = RunCount(text);
  for (int32_t r = 0; r < runs; ++r) {
    const int32_t first = CallHost(pdf::PageEditRead::RunFirstChar, text, r);
    if (character < first + CallHost(pdf::PageEditRead::RunCharCount, text, r)) return r;
  }
  return std::max(runs - 1, 0);
}

int32_t FirstCharOf(pdf::ContentObject text, int32_t run) {
  return CallHost(pdf::PageEditRead::RunFirstChar, text, run);
}

/// Whether run `run` of the comparison text could start the body: an element colour, or a
/// marker run of the output, outside the margin bands unless it is a marker.
bool StartsBody(const PageSteps& steps, PageTagRecord& record, pdf::ContentObject outputText, int32_t run,
                const TextRunInfo& info) {
  bool starts = false;
  TryHostStep("FindBodyRange", [&] {
    const bool marker = IsMarkerRun(outputText, run);
    if (!(info.colourId == 0 && marker) && !IsElementColour(info.colourId)) return;
    if (!marker && (steps.IsRunInTopMargin(record, info) || steps.IsRunInBottomMargin(record, info))) return;
    // A run that lies in a floating shape is refused as well, so the body starts at text outside
    // those shapes.
    CNonInlineShape* shape = nullptr;
    starts = !FindFloatingShapeAtRun(record, info, shape);
  });
  return starts;
}

void SetBodyEnd(PageTagRecord& record, pdf::ContentObject outputText, pdf::ContentObject compareText,
                int32_t outputIndex, int32_t compareIndex, int32_t run) {
  record.m_bodyEndObject = outputIndex;
  // The two prints may cut the same text into different runs, so the end is carried over by
  // character. A comparison run with first character 10 and 4 characters ends at 13; if run 1 of
  // the output holds characters 12 to 20, m_bodyEndRun is 1.
  record.m_bodyEndChar =
      FirstCharOf(compareText, run) + CallHost(pdf::PageEditRead::RunCharCount, compareText, run) - 1;
  record.m_bodyEndRun = RunHoldingCharacter(outputText, record.m_bodyEndChar);
  record.m_bodyEndCompareObject = compareIndex;
  record.m_bodyEndCompareRun = run;
}

/// Whether the body range goes on past run `run`: its own colour, the next run's colour or an
/// inline shape under it keeps it going.
bool ContinuesBody(PageTagRecord& record, pdf::ContentObject compareText, int32_t run, int32_t limit,
                   const TextRunInfo& info) {
  if (IsElementColour(info.colourId)) return true;
  // Looking one run ahead bridges a single run without an element colour between two coloured
  // ones. Two such runs in a row end the body, unless an inline shape lies under the first.
  if (run + 1 < limit) {
    TextRunInfo next;
    ReadTextRunInfo(record, compareText, run + 1, next);
    if (IsElementColour(next.colourId)) return true;
  }
  CInlineShape* shape = nullptr;
  return FindInlineShapeAtRun(record, info, shape);
}

}  // namespace

void WalkPrintedPage(const PageSteps& steps, PageTagRecord& record) {
  if (!AlignPrintedContents(steps, record)) return;
  if (!HasFloatingShapes(record)) {
    WalkBody(steps, record);
  } else {
    PaintComparisonRuns(record, 0, 0, record.m_bodyStartObject, record.m_bodyStartCompareRun,
                        kWalkBeforeBody);
    PageContentWalker(steps, record, 0, 0, record.m_bodyStartObject, record.m_bodyStartRun, kWalkBeforeBody);
    WalkBody(steps, record);
    const int32_t outputCount = ObjectCount(record.m_pageContent);
    const int32_t compareCount = ObjectCount(record.m_compareContent);
    if (compareCount > 0) {
      const int32_t lastCompare = compareCount - 1;
      PaintComparisonRuns(record, record.m_bodyEndObject, record.m_bodyEndCompareRun, lastCompare,
                          TextRunCountAt(record.m_compareContent, lastCompare), kWalkAfterBody);
    }
    // The rest of the output page is walked even when the comparison page is empty: its
    // content is replaced below, so an object not walked would be lost.
    if (outputCount > 0)
      PageContentWalker(steps, record, record.m_bodyEndObject, record.m_bodyEndRun, outputCount - 1,
                        kWholeObject, kWalkAfterBody);
  }
  // The boxes are computed from the containers, so every pass must have filled them first.
  record.WriteArtifactBBoxes();
  ReplacePageContent(record);
}

bool AlignPrintedContents(const PageSteps& steps, PageTagRecord& record) {
  const int32_t outputCount = ObjectCount(record.m_pageContent);
  if (outputCount == 0) return false;
  const int32_t compareCount = ObjectCount(record.m_compareContent);
  if (!HasFloatingShapes(record)) {
    SetWholePageBody(record, outputCount, compareCount);
    return true;
  }
  int32_t i = 0;
  int32_t j = 0;
  int32_t found = 0;
  while (i < outputCount && j < compareCount) {
    // After a mismatch of kinds both cursors go to a text object, so an extra object in one print
    // does not shift the pairing for good: with Path, Text against Text, output object 1 is paired
    // with comparison object 0.
    if (ObjectKind(record.m_pageContent, i) != ObjectKind(record.m_compareContent, j)) {
      if (ObjectKind(record.m_pageContent, i) != pdf::ContentKind::Text)
        i = NextTextObject(record.m_pageContent, i, outputCount);
      if (ObjectKind(record.m_compareContent, j) != pdf::ContentKind::Text)
        j = NextTextObject(record.m_compareContent, j, compareCount);
      if (i >= outputCount || j >= compareCount) break;
    }
    const pdf::ContentObject a = ObjectAt(record.m_pageContent, i);
    const pdf::ContentObject b = ObjectAt(record.m_compareContent, j);
    if (ObjectKind(record.m_pageContent, i) == pdf::ContentKind::Text) {
      if (ObjectKind(record.m_compareContent, j) == pdf::ContentKind::Text &&
          !FindBodyRange(steps, record, a, b, i, j, found))
        break;
    } else if (ObjectKind(record.m_compareContent, j) == pdf::ContentKind::Path) {
      steps.MatchFloatingShapeOutline(record, b);
    }
    ++i;
    ++j;
  }
  // If the pairing matched no outline, all comparison paths are tried from the start; otherwise
  // only those from j on. Stopped at 6 with a match made, the scan goes on at 6.
  if (!AnyOutlineMatched(record)) j = 0;
  for (; j < compareCount; ++j)
    if (ObjectKind(record.m_compareContent, j) == pdf::ContentKind::Path)
      steps.MatchFloatingShapeOutline(record, ObjectAt(record.m_compareContent, j));
  return true;
}

// The caller keeps found across text objects: while it is 0, runs are only tested as a start of
// the body, and afterwards each run moves the end on. False means that the body has ended and the
// pairing must stop; true lets the next text object continue the search or the body.
bool FindBodyRange(const PageSteps& steps, PageTagRecord& record, pdf::ContentObject outputText,
                   pdf::ContentObject compareText, int32_t outputIndex, int32_t compareIndex,
                   int32_t& found) {
  const int32_t outputChars = CallHost(pdf::PageEditRead::CharCount, outputText);
  const int32_t compareChars = CallHost(pdf::PageEditRead::CharCount, compareText);
  int32_t limit = RunCount(outputText);
  // An empty output text looks up character -1 here, gets run 0 and so a limit of -1, and no run
  // is read.
  if (outputChars < compareChars) limit = RunHoldingCharacter(compareText, outputChars - 1) - 1;
  limit = std::min(limit, RunCount(compareText));
  for (int32_t k = 0; k < limit; ++k) {
    TextRunInfo info;
    ReadTextRunInfo(record, compareText, k, info);
    if (found == 0) {
      if (!StartsBody(steps, record, outputText, k, info)) continue;
      found = 1;
      record.m_bodyStartObject = outputIndex;
      record.m_bodyStartChar = FirstCharOf(compareText, k);
      record.m_bodyStartRun = RunHoldingCharacter(outputText, record.m_bodyStartChar);
      record.m_bodyStartCompareRun = k;
      if (outputIndex == ObjectCount(record.m_pageContent) - 1 && record.m_bodyEndObject == 0)
        record.m_bodyEndObject = outputIndex;
    }
    // Stored before the test, so the range has an end even if the contents run out while the body
    // is still going.
    SetBodyEnd(record, outputText, compareText, outputIndex, compareIndex, k);
    if (!ContinuesBody(record, compareText, k, limit, info)) return false;
  }
  return true;
}

// lastObject is inclusive but lastRun is exclusive: from (1, 2) to (3, 1) this paints object 1
// from run 2 on, all of object 2, and run 0 of object 3.
void PaintComparisonRuns(PageTagRecord& record, int32_t firstObject, int32_t firstRun, int32_t lastObject,
                         int32_t lastRun, int32_t mode) {
  const int32_t count = ObjectCount(record.m_compareContent);
  // With floating shapes the first pass paints every text run of the comparison page, so the
  // raster covers the whole page before the first walk. The range below is then painted again.
  if (HasFloatingShapes(record) && mode == kWalkBeforeBody)
    for (int32_t o = 0; o < count; ++o)
      if (ObjectKind(record.m_compareContent, o) == pdf::ContentKind::Text)
        for (int32_t r = 0, runs = RunCount(ObjectAt(record.m_compareContent, o)); r < runs; ++r)
          PaintRunIntoRaster(record, ObjectAt(record.m_compareContent, o), r);
  for (int32_t o = std::max(firstObject, 0); o <= lastObject && o < count; ++o) {
    if (ObjectKind(record.m_compareContent, o) != pdf::ContentKind::Text) continue;
    const pdf::ContentObject text = ObjectAt(record.m_compareContent, o);
    const int32_t runs = RunCount(text);
    const int32_t end = std::min(o == lastObject ? lastRun : runs, runs);
    for (int32_t r = o == firstObject ? firstRun : 0; r < end; ++r) PaintRunIntoRaster(record, text, r);
  }
}

void WalkBody(const PageSteps& steps, PageTagRecord& record) {
  // On a page with neither floating shapes nor a watermark this is the comparison page's own
  // object count, so painting reaches its last run even when it holds more objects than the output
  // page.
  const int32_t last = HasFloatingShapes(record) || record.m_watermarkInfo != nullptr
                           ? record.m_bodyEndObject
                           : record.m_bodyEndCompareObject;
  PaintComparisonRuns(record, record.m_bodyStartObject, record.m_bodyStartCompareRun, last,
                      record.m_bodyEndCompareRun, kWalkBody);
  PageContentWalker(steps, record, record.m_bodyStartObject, record.m_bodyStartRun, record.m_bodyEndObject,
                    record.m_bodyEndRun, kWalkBody);
}

void ReplacePageContent(PageTagRecord& record) {
  // The count is read once and object 0 is removed that many times, since the others move down
  // after each removal. Whatever the passes did not put into m_outputContent is gone from the page
  // afterwards.
  for (int32_t n = ObjectCount(record.m_pageContent); n > 0; --n)
    CallHost(pdf::PageEditWrite::RemoveObject, record.m_pageContent, 0);
  for (int32_t o = 0, n = ObjectCount(record.m_outputContent); o < n; ++o)
    CallHost(pdf::PageEditWrite::InsertObject, record.m_pageContent, pdf::kInsertLast,
             ObjectAt(record.m_outputContent, o));
  // Only the write-back is guarded; host errors in the loops above are not caught here.
  // ReleasePage relies on this call, as it releases the page without writing it.
  Swallow(ErrorKinds::Any, "ReplacePageContent",
          [&] { CallHost(pdf::PageEditContent::WriteBack, record.m_page, g_pageContentClientId, 0); });
}

}  // namespace vlmx
