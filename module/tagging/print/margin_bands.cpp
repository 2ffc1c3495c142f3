#include "module/tagging/print/margin_bands.h"

#include "module/include/hft_table.h"
#include "module/tagging/print/page_tag_record.h"
#include "module/tagging/print/text_run_info.h"
#include "platform/pdf/fixed.h"
#include "platform/pdf/page_edit_read.h"

namespace vlmx {

namespace {

constexpr int32_t kLandscape = 1;
/// The top band keeps a run 3 points inside it; turned runs on a landscape section are moved
/// 5 points (top band) or 6 points (bottom band) before they are compared.
constexpr float kTopBandInset = 3.0f;
constexpr float kTurnedTopShift = 5.0f;
constexpr float kTurnedBottomShift = 6.0f;

bool IsLandscape(const PageTagRecord& record) { return record.m_orientation == kLandscape; }

/// A whole number of points as a 16.16 value, rounded through single precision.
pdf::Fixed RoundedFixed(int32_t points) {
  return static_cast<pdf::Fixed>(static_cast<float>(points) * 65536.0f + 0.5f);
}

/// The distance from `from` down to `to`, in 16.16 units; wide enough for any two coordinates.
int64_t Distance(pdf::Fixed from, pdf::Fixed to) { return int64_t{from} - int64_t{to}; }

float Points(pdf::Fixed value) { return static_cast<float>(static_cast<double>(value) / 65536.0); }

pdf::FixedRect BoxOf(pdf::ContentObject element) {
  pdf::FixedRect box;
  CallHost(pdf::PageEditRead::BoundingBox, element, &box);
  return box;
}

}  // namespace

bool IsElementInTopMargin(const PageTagRecord& record, pdf::ContentObject element) {
  const pdf::FixedRect box = BoxOf(element);
  if (IsLandscape(record)) return box.right <= record.m_topMargin;
  return Distance(RoundedFixed(record.m_pageHeight), box.bottom) <= record.m_topMargin;
}

bool IsElementInBottomMargin(const PageTagRecord& record, pdf::ContentObject element) {
  const pdf::FixedRect box = BoxOf(element);
  if (IsLandscape(record))
    return Distance(RoundedFixed(record.m_pageWidth), box.left) <= record.m_bottomMargin;
  return box.top <= record.m_bottomMargin;
}

bool IsRunInTopMargin(const PageTagRecord& record, const TextRunInfo& run) {
  const pdf::FixedQuad& q = run.quad;
  const float margin = Points(record.m_topMargin);
  if (!IsLandscape(record))
    return margin >= static_cast<float>(record.m_pageHeight) - (Points(q.bottomLeft.v) - kTopBandInset);
  float x = Points(q.bottomLeft.h);
  const bool upright = q.topRight.v > q.bottomLeft.v && q.bottomRight.h > q.bottomLeft.h;
  if (!upright) x -= kTurnedTopShift;
  return margin >= x;
}

bool IsRunInBottomMargin(const PageTagRecord& record, const TextRunInfo& run) {
  const pdf::FixedQuad& q = run.quad;
  if (!IsLandscape(record)) return q.topLeft.v <= record.m_bottomMargin;
  float x = Points(q.bottomLeft.h);
  if (q.bottomRight.v > q.bottomLeft.v && q.bottomLeft.h > q.topLeft.h) x -= kTurnedBottomShift;
  return Points(record.m_bottomMargin) >= static_cast<float>(record.m_pageWidth) - x;
}

}  // namespace vlmx
