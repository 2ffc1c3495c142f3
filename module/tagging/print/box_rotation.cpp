/*
 * Turns a box a quarter turn within the page.
 */
#include "module/tagging/print/box_rotation.h"

#include <cstdlib>

#include "module/tagging/print/page_tag_record.h"

namespace vlmx {

void TransformBoxForRotation(const PageTagRecord& page, pdf::FixedRect& box) {
  if (page.m_rotation != kQuarterTurnRotation) return;
  const pdf::Fixed height = std::abs(box.top - box.bottom);
  const pdf::Fixed width = std::abs(box.right - box.left);
  // Saved because left is overwritten before top needs it. On a 612-point-wide page, left 100,
  // bottom 200, right 150, top 220 become 200, 462, 220, 512.
  const pdf::Fixed oldLeft = box.left;
  box.left = box.bottom;
  box.top = page.m_pageWidth * pdf::kFixedOne - oldLeft;
  box.right = box.left + height;
  box.bottom = box.top - width;
}

}  // namespace vlmx
