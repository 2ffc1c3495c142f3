/*
 * Converts box sides given in points into the 16.16 values of annotation rectangles.
 */
#include "module/media/media_geometry.h"

namespace vlmx {

namespace {
constexpr int16_t kQuarterTurn = 90;
}  // namespace

pdf::Fixed ToFixed(float value) {
  const float scaled = value * 65536.0f;
  return static_cast<pdf::Fixed>(static_cast<double>(scaled) + 0.5);
}

// On an unrotated page 792 points high, top 72 and bottom 144 become y values 720 and 648.
pdf::FixedRect AnnotRectOfWordBox(const WordBox& box, float pageHeight, int16_t rotation) {
  if (rotation == kQuarterTurn)
    return {ToFixed(box.bottom), ToFixed(box.left), ToFixed(box.top), ToFixed(box.right)};
  return {ToFixed(box.left), ToFixed(pageHeight - box.top), ToFixed(box.right),
          ToFixed(pageHeight - box.bottom)};
}

}  // namespace vlmx
