/*
 * Shortens a string in place to the part before a marker's first occurrence.
 */
#include "module/tagging/rework_steps/marker_truncation.h"

namespace vlmx {

void TruncateAtMarker(std::u16string& text, std::u16string_view marker) {
  const size_t at = text.find(marker);
  if (at != std::u16string::npos) text.resize(at);
}

}  // namespace vlmx
