/*
 * Finds the marker-coloured path that lies where an output object lies in the comparison print,
 * and turns the transparency recorded for that marker into a fill opacity. FindMarkedFill yields a
 * marker index, which picks one of two record lists in the print preparation. The scan start and
 * last colour live in the page record, the list cursors in the preparation, and a change of colour
 * moves both on. The scan start does not go back, so objects have to arrive in the order of the
 * comparison content.
 */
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
#include "module/tagging/print/compare_fills.h"
#include "module/tagging/print/page_tag_record.h"
#include "module/tagging/print/print_request.h"
#include "module/tagging/print/text_run_info.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/records.h"

namespace vlmx {

namespace {

constexpr float kBoxTolerance = 5.0f;
/// The transparency given to a shape whose record lies on another page.
constexpr double kOtherPageTransparency = 0.5;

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
  CompareFills& fills = record.m_compareFills;
  ReadCompareFills(fills, record.m_compareContent);
  // Without a marker colour ahead the scan can only end without a find.
  if (record.m_compareScanIndex > fills.lastMarked) return -1;
  const pdf::FixedRect box = BoxOf(object);
  const auto count = static_cast<int32_t>(fills.objects.size());
  for (int32_t i = record.m_compareScanIndex; i < count; ++i) {
    const CompareFill& compare = fills.objects[static_cast<size_t>(i)];
    // An image gives up at the first comparison image if no marked path at its place came before
    // it; a filled path steps over images.
    if (compare.kind == CompareFill::Kind::kImage && isImage) return -1;
    if (compare.kind != CompareFill::Kind::kFilledPath) continue;
    const bool near = Near(box, compare.box);
    // An unmarked path at the same place counts as the object's counterpart, so a later marked
    // path nearby cannot claim the object.
    if (compare.marker < 0 && near) return -1;
    if (compare.marker < 0 || !near) continue;
    const int32_t* rgb = kShapeMarkerColours[compare.marker];
    const int32_t colour = PackColor(rgb[0], rgb[1], rgb[2]);
    // A repeated colour leaves the start alone: after a find at 5, one of the same colour at 7
    // keeps the start at 5 and reports no change, so both objects use the same record.
    if (colour != record.m_lastShapeFillColour) {
      record.m_lastShapeFillColour = colour;
      record.m_compareScanIndex = i;
      changed = true;
    }
    return compare.marker;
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
  // The cursor moves before it is read, by one for each change of colour, so neighbouring shapes
  // need different colours to be told apart.
  if (changed) ++cursor;
  // A cursor before the first record, past the last one or on an empty slot leaves the object as
  // it was.
  if (cursor < 0 || static_cast<size_t>(cursor) >= records.size() || !records[static_cast<size_t>(cursor)])
    return;
  const TransparencyRecord& shape = *records[static_cast<size_t>(cursor)];
  SetObjectFillOpacity(
      record, object,
      shape.pageIndex == record.m_pageIndex ? shape.fillTransparency : kOtherPageTransparency);
}

void SetObjectFillOpacity(PageTagRecord&, pdf::ContentObject object, double transparency) {
  // The full state is read first and written back with a new extGState, so the object's other
  // graphics settings are kept.
  pdf::GraphicsState state;
  CallHost(pdf::PageEditRead::GraphicsStateOf, object, &state);
  const pdf::ExtGState extended = CallHost(pdf::PageEditWrite::NewExtGState);
  CallHost(pdf::PageEditWrite::SetExtGStateFlag, extended, MakeAtom("AIS"), false);
  CallHost(pdf::PageEditWrite::SetBlendMode, extended, MakeAtom("Normal"));
  // The cast truncates, so adding 0.5 rounds to the nearest 16.16 value: a transparency of 0.25
  // gives 0.75 * 65536 + 0.5 = 49152.5, stored as 49152.
  CallHost(pdf::PageEditWrite::SetFillOpacity, extended,
           static_cast<pdf::Fixed>(static_cast<float>(1.0 - transparency) * 65536.0 + 0.5));
  state.extGState = CallHost(pdf::PageEditWrite::ExtGStateObject, extended, PrintRequest().pdfObjDocument);
  CallHost(pdf::PageEditWrite::SetGraphicsState, object, &state);
}

}  // namespace vlmx
