// Placing a header or footer object inside its text: the text is cut at the object's position
// and the object moves into the span made there.
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/element_moves.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework_steps/dynamic_route.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/struct_read.h"

namespace vlmx {

void CDynamicViewStyler::TagHeaderFooterObject(int32_t position, pdf::Element textElement,
                                               pdf::Element object, const HeaderFooterPlacement& placement) {
  if (position < 0) return;
  const bool dynamic = IsDynamicRoute();
  if (dynamic) ClearRunRecords();
  runRecords.push_back({position, position, 0, {}});
  TryHostStep("TagHeaderFooterObject", [&] {
    const pdf::Object firstPage = CallHost(pdf::StructRead::FirstPage, textElement);
    currentPageNumber =
        placement.pageNumber >= 0 ? placement.pageNumber : CallHost(pdf::DocModel::PageNumber, firstPage);
    const pdf::Page page = CallHost(pdf::DocModel::AcquirePage, pdfDocument, currentPageNumber);
    currentPage = CallHost(pdf::DocModel::PageDictionary, page);
    CallHost(pdf::DocModel::ReleasePage, page);
    lastRunSpan = pdf::Element();
    if (dynamic) ApplyTextRunRecords(textElement);
  });
  if (dynamic) ClearRunRecords();
  MoveElementToParent(object, lastRunSpan, kAppendKidIndex);
}

}  // namespace vlmx
