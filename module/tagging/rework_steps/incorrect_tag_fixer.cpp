#include "module/tagging/rework_steps/incorrect_tag_fixer.h"

#include "module/structmodel/element_bbox.h"

namespace vlmx {

namespace {

/// Where no marked content was found, the box stays this.
constexpr pdf::FixedRect kNoBox{-1, -1, -1, -1};

}  // namespace

std::optional<pdf::FixedRect> ValidBoxOf(pdf::Element element) {
  pdf::FixedRect box = kNoBox;
  GetStructElemBBox(element, &box, {}, false);
  if (box.left < 0 || box.top < 0 || box.right < 0 || box.bottom < 0) return std::nullopt;
  if (box.left > box.right || box.bottom > box.top) return std::nullopt;
  return box;
}

}  // namespace vlmx
