// The figures that element styling queued (equations and the like), each wrapped after the
// rework into a group of its own type, so that the dynamic view shows it as a picture.
#include "module/detectors/figure_grouping.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/tagging/rework/structure_edits.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/struct_read.h"

namespace vlmx {

namespace {

/// Where an element stands: its parent and its index among the parent's kids.
struct KidPlace {
  pdf::Element parent;
  int32_t index = -1;
};

KidPlace PlaceOf(pdf::Element element) {
  KidPlace place;
  if (!CallHost(pdf::StructRead::Parent, element, &place.parent, &place.index)) return {};
  return place;
}

/// The zero-based index of the page the element's content starts on; 0 when it has none.
uint32_t FirstPageIndexOf(pdf::Element element) {
  const pdf::Object page = FirstPageOf(element);
  if (IsNullObject(page)) return 0;
  return static_cast<uint32_t>(CallHost(pdf::DocModel::PageNumber, page));
}

}  // namespace

// A host error leaves that element as it is; the queue itself stays.
void CDynamicViewStyler::GroupPendingFigures() {
  for (size_t k = 0; k < figureQueue.size(); ++k) {
    const pdf::Element element = figureQueue[k];
    TryHostStep("GroupPendingFigures", [&] {
      const uint32_t pageIndex = FirstPageIndexOf(element);
      const KidPlace place = PlaceOf(element);
      if (place.parent.IsNone() || IsNullObject(pdf::Object(place.parent))) return;
      pdf::Element group;
      GroupElementsIntoFigure(place.index, pageIndex, {element}, pdfDocument, dynamicView, place.parent,
                              &group, TypeOf(element), nullptr, kNoAlignment);
    });
  }
}

}  // namespace vlmx
