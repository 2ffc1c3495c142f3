/*
 * Tests rectangles against a shape's stored box and rebuilds that box from the marked content
 * under the shape's element. The rebuild walks the structure tree recursively and widens the box
 * with each content object it meets. Both halves use the same four floats but opposite vertical
 * directions, so the inside tests cannot succeed on a box that the rebuild has filled.
 */
#include <algorithm>

#include "module/include/hft_table.h"
#include "module/structmodel/shape_geometry.h"
#include "module/structmodel/shapes.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"

namespace vlmx {

namespace {

/// A box side that has no value yet while boxes are united.
constexpr float kNoValue = -1.0f;

enum Side { kLeft, kTop, kRight, kBottom };

float WholePoints(pdf::Fixed value) {
  // The cast to an integer truncates toward zero, so 100.9 points become 100.
  return static_cast<float>(static_cast<int32_t>(static_cast<float>(value / 65536.0)));
}

// The first value replaces the -1 marker; without that check the marker would win each minimum.
float Lower(float current, float next) { return current == kNoValue ? next : std::min(current, next); }
float Higher(float current, float next) { return current == kNoValue ? next : std::max(current, next); }

void UniteObjectBox(float box[4], pdf::ContentObject object) {
  pdf::FixedRect r;
  CallHost(pdf::PageEditRead::BoundingBox, object, &r);
  box[kLeft] = Lower(box[kLeft], WholePoints(r.left));
  box[kTop] = Higher(box[kTop], WholePoints(r.top));
  box[kRight] = Higher(box[kRight], WholePoints(r.right));
  box[kBottom] = Lower(box[kBottom], WholePoints(r.bottom));
}

// Descends into child elements and unites marked content; kids of other kinds leave the box alone.
void UniteContentBoxes(float box[4], pdf::Element element) {
  const int32_t kids = CallHost(pdf::StructRead::KidCount, element);
  for (int32_t i = 0; i < kids; ++i) {
    pdf::Element kid;
    pdf::ContentObject content;
    const pdf::Atom kind = CallHost(pdf::StructRead::KidAt, element, i, &kid, &content, nullptr);
    if (kind == GetStructElemAtom())
      UniteContentBoxes(box, kid);
    else if (kind == GetMCAtom())
      UniteObjectBox(box, content);
  }
}

bool StrictlyInside(const CShape& shape, float x, float y) {
  const float* b = shape.m_box;
  return b[kLeft] < x && x < b[kRight] && b[kTop] < y && y < b[kBottom];
}

}  // namespace

bool RectInsideBox(const CShape& shape, float x0, float y0, float x1, float y1) {
  const float* b = shape.m_box;
  // The comparisons are strict, so a rectangle that touches an edge of the box is not inside.
  return b[kLeft] < x0 && x1 < b[kRight] && b[kTop] < y0 && y1 < b[kBottom];
}

bool RectOverlapsBox(const CShape& shape, float x0, float y0, float x1, float y1, bool anyCorner) {
  if (RectInsideBox(shape, x0, y0, x1, y1)) return true;
  if (!anyCorner) return false;
  return StrictlyInside(shape, x0, y1) || StrictlyInside(shape, x0, y0) || StrictlyInside(shape, x1, y1) ||
         StrictlyInside(shape, x1, y0);
}

void ComputeBoxFromContent(CShape& shape) {
  // Drops whatever box was there before, so a shape with no first page returns with -1 on all
  // sides.
  std::fill(std::begin(shape.m_box), std::end(shape.m_box), kNoValue);
  const pdf::Object firstPage = CallHost(pdf::StructRead::FirstPage, shape.m_element);
  if (CallHost(pdf::PdfObj::Type, firstPage) == pdf::ObjectType::Null) return;
  UniteContentBoxes(shape.m_box, shape.m_element);
}

}  // namespace vlmx
