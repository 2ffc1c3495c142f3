/*
 * Searches shape identifiers for markers and cuts them down to their shape key.
 */
#include "module/tagging/rework_steps/shape_keys.h"

#include "module/tagging/rework_steps/marker_truncation.h"

namespace vlmx {

bool ContainsMarker(std::u16string_view text, std::u16string_view marker) {
  return text.find(marker) != std::u16string_view::npos;
}

// "#yIS" also begins with "#y", so K#y3 and K#yIS3 both give K.
std::u16string ShapeKeyOf(std::u16string identifier) {
  TruncateAtMarker(identifier, kShapeNumberMarker);
  return identifier;
}

}  // namespace vlmx
