#include "module/tagging/print/paragraph_runs.h"

#include <cmath>

#include "module/include/hft_table.h"
#include "module/marking/color_ids.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/drop_cap.h"
#include "module/structmodel/hyperlink.h"
#include "module/structmodel/paragraph.h"
#include "module/structmodel/run_spans.h"
#include "module/structmodel/shapes.h"
#include "module/structmodel/text_run_unicode.h"
#include "module/tagging/print/colour_raster.h"
#include "module/tagging/print/element_lookup.h"
#include "module/tagging/print/filled_paragraphs.h"
#include "module/tagging/print/page_steps.h"
#include "module/tagging/print/page_tag_record.h"
#include "module/tagging/print/pending_marker.h"
#include "module/tagging/print/print_request.h"
#include "module/tagging/print/run_placement.h"
#include "module/tagging/print/run_text.h"
#include "module/tagging/print/text_run_info.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"

namespace vlmx {

namespace {

constexpr float kRasterPointsPerInch = 72.0f;
/// Raster columns right of a run tried for the list item whose label the run is.
constexpr int32_t kLabelRetrySteps[] = {10, 20, 30, 40};
/// A lookup direction that makes the lookup take the colour it is given.
constexpr int32_t kGivenColour = 1;
/// One step of the red channel on the colour-id grid: the next element's id.
constexpr int32_t kNextElementColour = 4;

bool IsOutlineCode(const std::u16string& text) { return text == u"O" || text == u"o"; }

bool IsListItem(const CParagraph& paragraph) { return paragraph.m_typeName == u"LI"; }

bool IsContentsEntry(const CParagraph& paragraph) {
  return paragraph.m_typeName == u"TOCI" || paragraph.m_typeName == u"TOFI";
}

/// The run as the tagger measures it: its corners in points and the raster point it samples.
struct RunGeometry {
  float x0, y0, x1, y1;
  double rx = 0.0;
  double ry = 0.0;
};

RunGeometry MeasureRun(const PageTagRecord& record, const TextRunInfo& info, const std::u16string& text,
                       bool marker) {
  RunGeometry g{FixedToPoints(info.quad.topLeft.h), FixedToPoints(info.quad.topLeft.v),
                FixedToPoints(info.quad.bottomRight.h), FixedToPoints(info.quad.bottomRight.v)};
  float sx = g.x0 + (g.x1 - g.x0 > 2.0f ? 1.0f : 0.0f);
  float sy = (g.y0 + g.y1) * 0.5f;
  if (record.m_rotation == 90 && IsSingleSpace(text) && g.y1 - g.y0 > 2.0f) sy = g.y0 + 1.0f;
  // A zero-width marker is sampled a little into the text it marks.
  if (marker && record.m_rotation == 0) {
    if (std::fabs(g.x1 - g.x0) > std::fabs(g.y0 - g.y1))
      sx += 2.0f;
    else
      sy += 2.0f;
  }
  g.rx = sx / kRasterPointsPerInch * record.m_rasterDpi;
  g.ry = sy / kRasterPointsPerInch * record.m_rasterDpi;
  return g;
}

/// Whether the run repeats the last one at the same place; otherwise it becomes the last one.
bool IsOverprinted(PageTagRecord& record, pdf::ContentObject text, int32_t run, const RunGeometry& g) {
  if (record.m_lastRun.HasCornerInside(g.x0, g.y0, g.x1, g.y1) && SameRunText(record.m_lastRun, text, run))
    return true;
  record.m_lastRun.Set(text, run, g.x0, g.y0, g.x1, g.y1);
  return false;
}

bool InHeaderOrFooterBand(const PageSteps& steps, const PageTagRecord& record, const TextRunInfo& info) {
  return steps.IsRunInTopMargin(record, info) || steps.IsRunInBottomMargin(record, info);
}

CParagraph* LookupParagraph(PageTagRecord& record, double x, double y, int32_t& colour, int32_t& direction) {
  CStructElem* found = nullptr;
  LookupElementAtPoint(record, x, y, found, colour, direction);
  return dynamic_cast<CParagraph*>(found);
}

/// The list item that the raster shows a few samples right of `x` on the row `y`; the first
/// element found decides, and only a list item counts.
CParagraph* ListItemRightOf(PageTagRecord& record, double x, double y, int32_t& colour) {
  for (const int32_t step : kLabelRetrySteps) {
    int32_t direction = 0;
    CStructElem* found = nullptr;
    LookupElementAtPoint(record, x + step, y, found, colour, direction);
    if (found == nullptr) continue;
    auto* paragraph = dynamic_cast<CParagraph*>(found);
    return paragraph != nullptr && IsListItem(*paragraph) ? paragraph : nullptr;
  }
  return nullptr;
}

/// A bullet or number left of its list item's text, on white raster: the item lies further
/// right on the same row. A label wider than the retry steps ("1.1.1.", or one set far left by
/// a hanging indent) is looked for again from its own right edge, so that it is not lost to an
/// artifact while the item's text is taken for its label.
CParagraph* LookupListItemRightOf(PageTagRecord& record, const RunGeometry& g, int32_t& colour) {
  if (CParagraph* item = ListItemRightOf(record, g.rx, g.ry, colour)) return item;
  const double rightEdge = g.x1 / kRasterPointsPerInch * record.m_rasterDpi;
  return rightEdge > g.rx ? ListItemRightOf(record, rightEdge, g.ry, colour) : nullptr;
}

/// An outline marker whose point shows no colour id names its paragraph by its own colour.
CParagraph* FindByRunColour(const PageTagRecord& record, pdf::ContentObject text, int32_t run) {
  const int32_t colour = RunColourId(text, run);
  for (const auto& table : PrintPreparation().elementTables) {
    if (table->LastColor() < colour) continue;
    CStructElem* found = nullptr;
    table->FindByColor(colour, record.m_pageIndex, &found);
    return dynamic_cast<CParagraph*>(found);
  }
  return nullptr;
}

bool LastShapeHoldsRun(const PageTagRecord& record, const TextRunInfo& info, int32_t walkMode) {
  const CShape* shape =
      walkMode == kBodyWalkMode
          ? static_cast<const CShape*>(dynamic_cast<const CInlineShape*>(record.m_lastTaggedElement))
          : dynamic_cast<const CNonInlineShape*>(record.m_lastTaggedElement);
  return shape != nullptr && ShapeHoldsRun(record, *shape, info);
}

/// A whole-paragraph link: the first link of a field-link paragraph or a contents entry is
/// opened by the tagger itself. True when it was opened now.
bool OpenWholeParagraphLink(CParagraph& paragraph) {
  if (paragraph.LinkRefs().empty() || paragraph.m_currentSpan != nullptr) return false;
  CHyperlink* first = paragraph.LinkRefs().front();
  if (first == nullptr || (first->m_linkKind != link_kind::FieldLink && !IsContentsEntry(paragraph)))
    return false;
  first->m_parent = &paragraph;
  paragraph.m_currentSpan = first;
  return true;
}

/// Builds the run's spans in the paragraph, noting it first: a span opened there fills it.
bool BuildFillingSpans(CParagraph& paragraph, std::u16string_view text, const PageTagRecord& record,
                       pdf::ContentObject object, int32_t run) {
  RequestFilledParagraphs().Note(paragraph);
  CStructElem* span = nullptr;
  return BuildRunSpans(paragraph, &span, text, record.m_pageIndex, object, run);
}

/// Reads a span code with the paragraph found; a code that belongs to no span of it is tried
/// on the neighbouring element in the direction the lookup went.
bool ReadSpanCode(PageTagRecord& record, CParagraph& paragraph, std::u16string_view text,
                  pdf::ContentObject object, int32_t run, const RunGeometry& g, int32_t colour,
                  int32_t direction) {
  if (BuildFillingSpans(paragraph, text, record, object, run)) return true;
  if (direction < 0) colour -= kNextElementColour;
  if (direction > 0) colour += kNextElementColour;
  if (CParagraph* neighbour = LookupParagraph(record, g.rx, g.ry, colour, direction))
    BuildFillingSpans(*neighbour, text, record, object, run);
  return true;
}

}  // namespace

bool TagParagraphRun(const PageSteps& steps, PageTagRecord& record, pdf::ContentObject text, int32_t run,
                     const TextRunInfo& info, int32_t walkMode, bool& walkFirstContent) {
  std::u16string runText = RawRunText(text, run);
  const bool complexScript = runText.size() != 1 && IsComplexScriptRun(text, run);
  const bool marker = IsMarkerRun(text, run);
  SettlePendingMarker(info.quad, FixedToPoints(info.quad.bottomRight.v), marker, record.m_pageIndex);
  if (marker) {
    const MarkerRunUse use = ReadMarkerRun(runText, FixedToPoints(info.quad.bottomRight.v));
    if (use == MarkerRunUse::SingleSpace) return false;
    if (use == MarkerRunUse::Consumed) return true;
  }
  const RunGeometry g = MeasureRun(record, info, runText, marker);
  const bool isNew = !IsOverprinted(record, text, run, g);
  int32_t colour = SampleRaster(record, static_cast<int32_t>(g.rx), static_cast<int32_t>(g.ry));
  if (info.colourId == colour && InHeaderOrFooterBand(steps, record, info)) return false;

  const bool shapeShortcut = colour == 0 && LastShapeHoldsRun(record, info, walkMode);
  CParagraph* element = nullptr;
  int32_t direction = 0;
  if (!shapeShortcut) {
    // Where text boxes overlap, the raster shows the box painted last: the comparison run that
    // holds this run names its paragraph instead, taken as the lookup's colour.
    const int32_t compared = marker ? 0 : record.m_comparedRuns.ColourHolding(info.quad);
    if (compared != 0 && compared != colour && IsTableColour(compared)) {
      colour = compared;
      direction = kGivenColour;
    }
    element = LookupParagraph(record, g.rx, g.ry, colour, direction);
    if (direction == kGivenColour) direction = 0;
    // Not placed yet: the capture gives list items, cells and notes their parents early, so
    // only attachment tells.
    if (element != nullptr && element->m_attached == 0 && InHeaderOrFooterBand(steps, record, info))
      return false;
    if (element == nullptr) element = LookupListItemRightOf(record, g, colour);
  }
  if (!isNew && element != nullptr) {
    element->m_textObject = {};
    record.m_printingSource = {};
    return false;
  }
  if (marker && element == nullptr) {
    if (IsOutlineCode(runText)) element = FindByRunColour(record, text, run);
    if (element == nullptr) return true;
  }
  RunPlacement placement(record, text, run, info, walkFirstContent);
  if (element == nullptr) return placement.PlaceInShape(walkMode);

  PrintPreparation().lastTaggedParagraph = element;
  const bool wholeLinkNew = OpenWholeParagraphLink(*element);
  bool listFirst = false;
  if (IsListItem(*element)) {
    listFirst = walkFirstContent;
    RouteListItemRun(record, element, GetTextRunUnicode(text, pdf::kByRun, run));
    if (record.m_runsChanged) {
      SplitRunIntoCharacters(record, text, run);
      runText = RawRunText(text, run);
    }
  }
  record.m_lastTaggedElement = element;
  if ((complexScript || element->m_suspectFlag != 0) && element->m_suspectContent.IsNone())
    BuildFillingSpans(*element, u"Z", record, text, run);
  if (marker) return ReadSpanCode(record, *element, runText, text, run, g, colour, direction);
  return placement.PlaceInParagraph(*element, colour, wholeLinkNew, listFirst, g.rx, g.ry);
}

bool SameRunText(const ContentElementRef& last, pdf::ContentObject text, int32_t run) {
  if (last.object != text || last.index < 0) return false;
  const std::u16string previous = RawRunText(text, last.index);
  const std::u16string current = RawRunText(text, run);
  return previous == current && !IsSingleSpace(current) &&
         RunFontName(text, last.index) == RunFontName(text, run);
}

void SplitRunIntoCharacters(PageTagRecord&, pdf::ContentObject text, int32_t run) {
  const int32_t count = CallHost(pdf::PageEditRead::RunCharCount, text, run);
  const int32_t first = CallHost(pdf::PageEditRead::RunFirstChar, text, run);
  for (int32_t c = first; c < first + count; ++c) CallHost(pdf::PageEditWrite::SplitRunAt, text, c);
}

}  // namespace vlmx
