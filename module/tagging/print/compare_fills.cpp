/*
 * Classifies each object of the comparison content as an image, a filled path or neither, and
 * matches a filled path's colour to the marker table. ReadCompareFills drives this in one pass,
 * after which entry i of the list describes content object i.
 */
#include "module/tagging/print/compare_fills.h"

#include <cmath>

#include "module/include/hft_table.h"
#include "module/tagging/print/text_run_info.h"
#include "module/tagging/print/walk_objects.h"
#include "platform/pdf/page_edit_read.h"

namespace vlmx {

namespace {

constexpr double kColourTolerance = 5.0;
/// Paint flags of a path that fills (nonzero or even-odd).
constexpr int32_t kFillFlags = 6;

CompareFill ReadCompareFill(pdf::ContentObject object) {
  CompareFill fill;
  const pdf::ContentKind kind = CallHost(pdf::PageEditRead::Kind, object);
  if (kind == pdf::ContentKind::Image) fill.kind = CompareFill::Kind::kImage;
  const bool filled = kind == pdf::ContentKind::Path &&
                      (CallHost(pdf::PageEditRead::PathPaintFlags, object) & kFillFlags) != 0;
  // Images leave here too, with their kind set but no marker and a default box.
  if (!filled) return fill;
  fill.kind = CompareFill::Kind::kFilledPath;
  pdf::GraphicsState state;
  CallHost(pdf::PageEditRead::GraphicsStateOf, object, &state);
  fill.marker = static_cast<int8_t>(MatchMarkerColour(state));
  CallHost(pdf::PageEditRead::BoundingBox, object, &fill.box);
  return fill;
}

}  // namespace

int32_t MatchMarkerColour(const pdf::GraphicsState& state) {
  for (int32_t m = 0; m < 4; ++m) {
    bool close = true;
    for (int32_t c = 0; c < 3; ++c) {
      // The channel is scaled to 0..255 and must differ by less than 5: against 128, 123.5 matches
      // and 133 does not.
      const float channel = FixedToPoints(state.fillColor[static_cast<size_t>(c)]) * 255.0f;
      close = close && std::fabs(channel - static_cast<float>(kShapeMarkerColours[m][c])) < kColourTolerance;
    }
    if (close) return m;
  }
  return -1;
}

void ReadCompareFills(CompareFills& fills, pdf::Content compareContent) {
  if (fills.read) return;
  fills.read = true;
  const int32_t count = ObjectCount(compareContent);
  // A negative count would become a huge size_t, so it reserves nothing, and the loop below then
  // adds nothing.
  fills.objects.reserve(static_cast<size_t>(count > 0 ? count : 0));
  for (int32_t i = 0; i < count; ++i) {
    fills.objects.push_back(ReadCompareFill(ObjectAt(compareContent, i)));
    if (fills.objects.back().marker >= 0) fills.lastMarked = i;
  }
}

}  // namespace vlmx
