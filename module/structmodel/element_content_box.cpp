#include "module/structmodel/element_content_box.h"

#include "module/structmodel/element_bbox.h"

namespace vlmx {

std::optional<pdf::FixedRect> ContentBoxOf(pdf::Element element) {
  pdf::FixedRect box = kEmptyFixedRect;
  GetStructElemBBox(element, &box, {}, false);
  // Kids without marked content count as the empty rectangle, whose left lies past its right.
  if (box.left > box.right || box.bottom > box.top) return std::nullopt;
  return box;
}

}  // namespace vlmx
