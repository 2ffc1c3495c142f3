/*
 * Computes the box of a structure element by walking its kids recursively and uniting the
 * rectangles of the marked content that counts. A container is left out when the filter does not
 * name it or when it holds white space and such content is to be ignored.
 */
#include "module/structmodel/element_bbox.h"

#include <algorithm>

#include "module/structmodel/feature_flags.h"
#include "module/structmodel/page_content_memo.h"
#include "module/structmodel/struct_kid.h"
#include "module/structmodel/whitespace_queries.h"
#include "platform/pdf/page_edit_read.h"

namespace vlmx {

namespace {

bool CountsForFilter(const ContainerFilter& filter, pdf::ContentObject container) {
  return filter.empty() || filter.contains(container);
}

pdf::FixedRect MarkedContentRect(pdf::ContentObject container, const ContainerFilter& filter,
                                 bool ignoreEmpty) {
  if (!CountsForFilter(filter, container)) return kEmptyFixedRect;
  if (ignoreEmpty && IsWhitespaceOnlyContainer(container, false)) return kEmptyFixedRect;
  return ContainerBox(container);
}

pdf::FixedRect KidRect(const StructKid& kid, const ContainerFilter& filter, bool ignoreEmptyMC,
                       bool ignoreEmpty) {
  pdf::FixedRect rect = kEmptyFixedRect;
  if (kid.IsMarkedContent()) {
    rect = MarkedContentRect(kid.content, filter, ignoreEmpty);
  } else if (kid.IsElement()) {
    // The rectangle starts out empty because an element without kids leaves its output untouched.
    GetStructElemBBox(kid.element, &rect, filter, ignoreEmptyMC);
  }
  return rect;
}

}  // namespace

void GetStructElemBBox(pdf::Element element, pdf::FixedRect* out, ContainerFilter filter,
                       bool ignoreEmptyMC) {
  if (out == nullptr) return;
  const bool ignoreEmpty = IsIgnoreEmptyMarkedContentEnabled() && ignoreEmptyMC;
  const int32_t count = KidCountOf(element);
  for (int32_t i = 0; i < count; ++i) {
    const pdf::FixedRect rect = KidRect(ReadStructKid(element, i), filter, ignoreEmptyMC, ignoreEmpty);
    // The first kid overwrites the output, so whatever the caller had in it is not part of the
    // union.
    if (i == 0) {
      *out = rect;
    } else {
      UnionFixedRect(rect, *out);
    }
  }
}

// Coordinates grow upward, so top takes the greater value: tops 50 and 80 with bottoms 20 and 60
// give top 80, bottom 20.
void UnionFixedRect(const pdf::FixedRect& a, pdf::FixedRect& b) {
  b.left = std::min(a.left, b.left);
  b.top = std::max(a.top, b.top);
  b.right = std::max(a.right, b.right);
  b.bottom = std::min(a.bottom, b.bottom);
}

}  // namespace vlmx
