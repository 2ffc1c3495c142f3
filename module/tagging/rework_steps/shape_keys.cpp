#include "module/tagging/rework_steps/shape_keys.h"

namespace vlmx {

void CutAtPattern(std::u16string& text, std::u16string_view marker) {
  const size_t at = text.find(marker);
  if (at != std::u16string::npos) text.resize(at);
}

bool ContainsMarker(std::u16string_view text, std::u16string_view marker) {
  return text.find(marker) != std::u16string_view::npos;
}

std::u16string ShapeKeyOf(std::u16string identifier) {
  CutAtPattern(identifier, kShapeNumberMarker);
  return identifier;
}

}  // namespace vlmx
