/*
 * Compares the positions of two structure elements, or of two plain rectangles. Elements are first
 * matched by page and then by the vertical extent of their content boxes; horizontal position
 * plays no part there.
 */
#include "module/structmodel/element_overlap.h"

#include <algorithm>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/element_bbox.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"

namespace vlmx {

namespace {

/// How far apart (16.16 units, about 15.26 points) two boxes may be and still overlap.
constexpr double kVerticalTolerance = 1000000.0;

bool IsNull(pdf::Object page) {
  return page.IsNone() || CallHost(pdf::PdfObj::Type, page) == pdf::ObjectType::Null;
}

pdf::FixedRect BoxOf(pdf::Element element) {
  pdf::FixedRect box;
  GetStructElemBBox(element, &box, {}, false);
  return box;
}

bool OverlapOnOnePage(pdf::Element a, pdf::Element b, bool* above) {
  const pdf::Object pageA = CallHost(pdf::StructRead::FirstPage, a);
  const pdf::Object pageB = CallHost(pdf::StructRead::FirstPage, b);
  if (IsNull(pageA) || IsNull(pageB) || !CallHost(pdf::PdfObj::Equal, pageA, pageB)) return false;
  const pdf::FixedRect boxA = BoxOf(a);
  const pdf::FixedRect boxB = BoxOf(b);
  // Computed in double, so adding the tolerance cannot overflow a 32-bit coordinate. With B's
  // bottom at 5000000 and A's top at 4500000 the gap of 500000 still counts as overlap.
  if (static_cast<double>(boxB.bottom) >= boxA.top + kVerticalTolerance) return false;
  if (static_cast<double>(boxA.bottom) >= boxB.top + kVerticalTolerance) return false;
  // Written after the overlap is certain, so the caller must preset it and may read it only when
  // the result is true.
  if (boxA.top > boxB.top && above != nullptr) *above = false;
  return true;
}

}  // namespace

bool ElementsOverlapVertically(pdf::Element a, pdf::Element b, bool* above) {
  bool overlap = false;
  TryHostStep("ElementsOverlapVertically", [&] { overlap = OverlapOnOnePage(a, b, above); });
  return overlap;
}

bool RectOverlapRatioExceeds(const pdf::FixedRect& a, const pdf::FixedRect& b, float threshold) {
  const double left = std::max(a.left, b.left);
  const double right = std::min(a.right, b.right);
  const double top = std::min(a.top, b.top);
  const double bottom = std::max(a.bottom, b.bottom);
  // Touching edges do not count. This also guards the divisions below, since an A without width or
  // height ends here.
  if (left >= right || bottom >= top) return false;
  // The share is of A's area, so swapping the arguments can change the answer. If B covers half of
  // A's width and half of its height, the ratio is 0.25, which does not exceed a threshold of
  // 0.25.
  const double ratio = ((top - bottom) / (static_cast<double>(a.top) - a.bottom)) *
                       ((right - left) / (static_cast<double>(a.right) - a.left));
  return ratio > threshold;
}

}  // namespace vlmx
