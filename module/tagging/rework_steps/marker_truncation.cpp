#include "module/tagging/rework_steps/marker_truncation.h"

namespace vlmx {

void TruncateAtMarker(std::string& text, std::string marker) {
  const size_t at = text.find(marker);
  if (at != std::string::npos) text.resize(at);
}

}  // namespace vlmx
