#include "module/tagging/print/shape_transparency.h"

#include <cmath>
#include <memory>
#include <vector>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/marking/color_ids.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/transparency_record.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/print/page_tag_record.h"
#include "module/tagging/print/print_request.h"
#include "module/tagging/print/text_run_info.h"
#include "module/tagging/print/walk_objects.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/records.h"

namespace vlmx {

namespace {

/// The fill colours the marking gives transparent shapes, in pairs: floating shapes (pair A)
/// alternate the first two, inline shapes (pair B) the last two.
constexpr int32_t kMarkerColours[][3] = {{128, 128, 0}, {0, 128, 128}, {64, 64, 0}, {0, 64, 64}};
constexpr double kColourTolerance = 5.0;
constexpr float kBoxTolerance = 5.0f;
/// The transparency given to a shape whose record lies on another page.
constexpr double kOtherPageTransparency = 0.5;

/// The marker colour of a fill, as its index in kMarkerColours; -1 for none.
int32_t MatchMarkerColour(const pdf::GraphicsState& state) {
  for (int32_t m = 0; m < 4; ++m) {
    bool close = true;
    for (int32_t c = 0; c < 3; ++c) {
      const float channel = FixedToPoints(state.fillColor[static_cast<size_t>(c)]) * 255.0f;
      close = close && std::fabs(channel - static_cast<float>(kMarkerColours[m][c])) < kColourTolerance;
    }
    if (close) return m;
  }
  return -1;
}

bool Near(const pdf::FixedRect& a, const pdf::FixedRect& b) {
  const auto within = [](pdf::Fixed x, pdf::Fixed y) {
    return std::fabs(FixedToPoints(x) - FixedToPoints(y)) <= kBoxTolerance;
  };
  return within(a.left, b.left) && within(a.top, b.top) && within(a.right, b.right) &&
         within(a.bottom, b.bottom);
}

bool IsFilledPath(pdf::ContentObject object) {
  return CallHost(pdf::PageEditRead::Kind, object) == pdf::ContentKind::Path &&
         (CallHost(pdf::PageEditRead::PathPaintFlags, object) & 6) != 0;
}

pdf::FixedRect BoxOf(pdf::ContentObject object) {
  pdf::FixedRect box;
  CallHost(pdf::PageEditRead::BoundingBox, object, &box);
  return box;
}

/// Looks for the comparison path that shows the object in a marker colour, from where the last
/// scan stopped; on a find, a change of colour moves the scan's start there. -1 for none.
int32_t FindMarkedFill(PageTagRecord& record, pdf::ContentObject object, bool isImage, bool& changed) {
  const pdf::FixedRect box = BoxOf(object);
  const int32_t count = ObjectCount(record.m_compareContent);
  for (int32_t i = record.m_compareScanIndex; i < count; ++i) {
    const pdf::ContentObject compare = ObjectAt(record.m_compareContent, i);
    const pdf::ContentKind kind = CallHost(pdf::PageEditRead::Kind, compare);
    if (kind == pdf::ContentKind::Image && isImage) return -1;
    if (!IsFilledPath(compare)) continue;
    pdf::GraphicsState state;
    CallHost(pdf::PageEditRead::GraphicsStateOf, compare, &state);
    const int32_t marker = MatchMarkerColour(state);
    const bool near = Near(box, BoxOf(compare));
    if (marker < 0 && near) return -1;
    if (marker < 0 || !near) continue;
    const int32_t colour =
        PackColor(kMarkerColours[marker][0], kMarkerColours[marker][1], kMarkerColours[marker][2]);
    if (colour != record.m_lastShapeFillColour) {
      record.m_lastShapeFillColour = colour;
      record.m_compareScanIndex = i;
      changed = true;
    }
    return marker;
  }
  return -1;
}

}  // namespace

void ApplyShapeTransparency(PageTagRecord& record, pdf::ContentObject object) {
  const bool isImage = CallHost(pdf::PageEditRead::Kind, object) == pdf::ContentKind::Image;
  if (!isImage && !IsFilledPath(object)) return;
  bool changed = false;
  const int32_t marker = FindMarkedFill(record, object, isImage, changed);
  if (marker < 0) return;
  DocPrepContext& preparation = PrintPreparation();
  const bool floatingPair = marker < 2;
  auto& records = floatingPair ? preparation.shapeTransparencyList : preparation.inlineTransparencyList;
  int32_t& cursor = floatingPair ? preparation.shapeTransparencyCursor : preparation.inlineTransparencyCursor;
  if (changed) ++cursor;
  if (cursor < 0 || static_cast<size_t>(cursor) >= records.size() || !records[static_cast<size_t>(cursor)])
    return;
  const TransparencyRecord& shape = *records[static_cast<size_t>(cursor)];
  SetObjectFillOpacity(
      record, object,
      shape.pageIndex == record.m_pageIndex ? shape.fillTransparency : kOtherPageTransparency);
}

void SetObjectFillOpacity(PageTagRecord&, pdf::ContentObject object, double transparency) {
  pdf::GraphicsState state;
  CallHost(pdf::PageEditRead::GraphicsStateOf, object, &state);
  const pdf::ExtGState extended = CallHost(pdf::PageEditWrite::NewExtGState);
  CallHost(pdf::PageEditWrite::SetExtGStateFlag, extended, MakeAtom("AIS"), false);
  CallHost(pdf::PageEditWrite::SetBlendMode, extended, MakeAtom("Normal"));
  CallHost(pdf::PageEditWrite::SetFillOpacity, extended,
           static_cast<pdf::Fixed>(static_cast<float>(1.0 - transparency) * 65536.0 + 0.5));
  state.extGState = CallHost(pdf::PageEditWrite::ExtGStateObject, extended, PrintRequest().pdfObjDocument);
  CallHost(pdf::PageEditWrite::SetGraphicsState, object, &state);
}

}  // namespace vlmx
