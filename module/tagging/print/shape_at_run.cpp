// Which open shape of the page a text run lies in, by the run's position in top-down page
// coordinates.
#include "module/structmodel/shapes.h"
#include "module/tagging/print/page_tag_record.h"
#include "module/tagging/print/paragraph_runs.h"
#include "module/tagging/print/text_run_info.h"

namespace vlmx {

namespace {

struct TopDownPoint {
  float x = 0.0f;
  float y = 0.0f;
};

// The run's reference point in the coordinates of the shapes' boxes. With a page height of 792 and
// width of 612, rotation 0 turns centreY 700 into y 92; for a quad with left 100, right 140 and
// top 200, rotation 90 gives (200, 120) and rotation 270 gives (592, 492).
TopDownPoint RunPosition(const PageTagRecord& record, const TextRunInfo& info) {
  const float left = FixedToPoints(info.quad.topLeft.h);
  const float top = FixedToPoints(info.quad.topLeft.v);
  const float middle = (left + FixedToPoints(info.quad.bottomRight.h)) / 2.0f;
  const auto height = static_cast<float>(record.m_pageHeight);
  switch (record.m_rotation) {
    case 0:
      return {info.centreX, height - info.centreY};
    case 90:
      return {top, middle};
    case 270:
      return {height - top, static_cast<float>(record.m_pageWidth) - middle};
    default:
      return {middle, top};
  }
}

// The comparisons are strict, so a point on an edge is outside and a box without width or height
// holds nothing.
bool HoldsStrictly(const CShape& shape, TopDownPoint p) {
  return shape.m_box[0] < p.x && p.x < shape.m_box[2] && shape.m_box[1] < p.y && p.y < shape.m_box[3];
}

}  // namespace

bool ShapeHoldsRun(const PageTagRecord& record, const CShape& shape, const TextRunInfo& info) {
  return HoldsStrictly(shape, RunPosition(record, info));
}

bool FindInlineShapeAtRun(const PageTagRecord& record, const TextRunInfo& info, CInlineShape*& out) {
  out = nullptr;
  const TopDownPoint position = RunPosition(record, info);
  for (CShape* shape = record.m_inlineShapes; shape != nullptr; shape = shape->m_nextShape) {
    if (shape->m_closed == 0 && HoldsStrictly(*shape, position)) {
      // Where open shapes overlap, the first in list order wins. The cast relies on this list
      // holding only CInlineShape objects.
      out = static_cast<CInlineShape*>(shape);
      return true;
    }
  }
  return false;
}

bool FindFloatingShapeAtRun(const PageTagRecord& record, const TextRunInfo& info, CNonInlineShape*& out) {
  out = nullptr;
  const TopDownPoint position = RunPosition(record, info);
  for (CShape* shape = record.m_floatingShapes; shape != nullptr; shape = shape->m_nextShape) {
    auto* floating = static_cast<CNonInlineShape*>(shape);
    // A shape whose flag MatchFloatingShapeOutline has set is passed over, as is a closed one.
    if (floating->m_closed == 0 && floating->m_taggingPassFlag == 0 && HoldsStrictly(*floating, position)) {
      out = floating;
      return true;
    }
  }
  return false;
}

}  // namespace vlmx
