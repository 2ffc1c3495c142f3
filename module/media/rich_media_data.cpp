#include "module/media/rich_media_data.h"

#include <cstdlib>

#include "module/include/hft_table.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

constexpr int16_t kQuarterTurn = 90;
/// The largest difference in whole points at which a measured rectangle replaces the annotation's.
constexpr int32_t kSizeTolerance = 5;

struct WholeSize {
  int32_t width = 0;
  int32_t height = 0;
};

WholeSize Whole(float width, float height) {
  return {std::abs(static_cast<int32_t>(width)), std::abs(static_cast<int32_t>(height))};
}

WholeSize ObjectSize(const WordBox& box, float pageHeight, int16_t rotation) {
  if (rotation == kQuarterTurn) return Whole(box.top - box.bottom, box.left - box.right);
  return Whole(box.right - box.left, (pageHeight - box.top) - (pageHeight - box.bottom));
}

float PointsOf(pdf::Fixed value) { return static_cast<float>(static_cast<double>(value) * (1.0 / 65536.0)); }

WholeSize RectSize(const pdf::FixedRect& rect) {
  return Whole(PointsOf(rect.right) - PointsOf(rect.left), PointsOf(rect.top) - PointsOf(rect.bottom));
}

}  // namespace

CRichMediaData::CRichMediaData(float left, float top, float right, float bottom)
    : m_box{left, top, right, bottom} {}

void CRichMediaData::UpdateAnnotRect(const pdf::FixedRect& rect, pdf::Page page, float pageHeight,
                                     int32_t checkSize) {
  if (m_annotation.IsNone()) return;
  if (checkSize != 0) {
    const WholeSize object = ObjectSize(m_box, pageHeight, CallHost(pdf::DocModel::Rotation, page));
    const WholeSize measured = RectSize(rect);
    if (std::abs(measured.height - object.height) > kSizeTolerance ||
        std::abs(measured.width - object.width) > kSizeTolerance)
      return;
  }
  CallHost(pdf::DocModel::SetAnnotationRect, m_annotation, &rect);
}

void CRichMediaData::AttachToParent(pdf::Element parent) {
  if (m_element.IsNone()) return;
  CallHost(pdf::StructWrite::InsertKid, parent, m_element, pdf::kInsertLast);
}

}  // namespace vlmx
