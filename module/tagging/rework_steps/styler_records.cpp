#include "module/tagging/rework_steps/styler_records.h"

#include "module/detectors/tab_space_table_handler.h"
#include "module/include/errors/swallow.h"
#include "module/styling/list_indent_state.h"
#include "module/tagging/rework_steps/dynamic_route.h"
#include "module/tagging/tagging_context.h"

namespace vlmx {

void DiscardPendingListRecord(CDynamicViewStyler& styler) {
  delete styler.listIndentState;
  styler.listIndentState = nullptr;
}

void ClearLineRecords(CDynamicViewStyler& styler) { styler.pageElementRecords.clear(); }

void RunTabSpaceTableDetection(CTabSpaceTableHandler& handler, int32_t mode, const CDynamicViewStyler& styler,
                               int32_t page) {
  std::vector<ElementRecord> lines = styler.pageElementRecords;
  DetectTabSpaceTables(handler, lines, mode == kTabSpacePreviousPage ? styler.previousPageNumber : page);
}

ParagraphMaps TaggingParagraphMaps(const TaggingContext& context) {
  return {&context.m_mapShapeRecords, &context.m_mapHyperlinkMarkers, &context.m_lineBreaks, &context.m_tabs};
}

void StyleFromParagraph(TaggingContext& context, pdf::Element element, com::Dispatch& paragraph,
                        uint8_t* advance, StyleElementPlace place) {
  auto counter = static_cast<int32_t>(context.m_pendingParagraphs);
  StyleFromParagraph(context, element, paragraph, advance, place, counter, TaggingParagraphMaps(context));
  context.m_pendingParagraphs = static_cast<uint32_t>(counter);
}

void StyleFromParagraph(TaggingContext& context, pdf::Element element, com::Dispatch& paragraph,
                        uint8_t* advance, StyleElementPlace place, int32_t& counter,
                        const ParagraphMaps& maps) {
  if (!context.m_styler || !IsDynamicRoute()) return;
  uint8_t unused = 1;
  uint8_t& keep = advance != nullptr ? *advance : unused;
  word::Paragraph styled(paragraph.Object());
  Swallow(ErrorKinds::Any, "StyleElement",
          [&] { context.m_styler->StyleElement(element, styled, keep, counter, place, maps); });
  paragraph = com::Dispatch(styled.Object());
}

}  // namespace vlmx
