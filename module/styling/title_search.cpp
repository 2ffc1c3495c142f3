#include "module/styling/title_search.h"

#include <algorithm>

#include "module/styling/dynamic_view_styler.h"
#include "module/styling/styler_setup.h"
#include "module/styling/title_results.h"
#include "module/tagging/tagging_context.h"

namespace vlmx {

namespace {

/// The title is looked for on at least this many first pages,
constexpr int64_t kFewestTitlePages = 3;
/// and on this share (in percent) of a longer document.
constexpr int64_t kTitlePagesPercent = 10;

int64_t TitlePages(uint32_t pageCount) {
  const int64_t share = (int64_t{pageCount} * kTitlePagesPercent + 99) / 100;
  return std::max(kFewestTitlePages, share);
}

}  // namespace

void OfferToTitleSearch(TaggingContext& context, pdf::Element element) {
  CDynamicViewStyler* styler = ActiveStyler(context);
  if (styler == nullptr || int64_t{styler->currentPageNumber} + 1 > TitlePages(context.m_pageCount)) return;
  if (!context.m_currentParagraph) return styler->DetectTitleAndSubtitle(element, nullptr);
  const word::Paragraph paragraph(context.m_currentParagraph.Object());
  styler->DetectTitleAndSubtitle(element, &paragraph);
}

void ApplyDetectedTitles(TaggingContext& context) {
  CDynamicViewStyler* styler = ActiveStyler(context);
  if (styler != nullptr) ApplyTitleResults(*styler, context.m_headingDetector.get(), context.m_pdfDocument);
}

}  // namespace vlmx
