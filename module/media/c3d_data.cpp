#include "module/media/c3d_data.h"

#include <cmath>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/media/three_d_view.h"
#include "module/structmodel/element_creation.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/com/error.h"
#include "platform/pdf/doc_model.h"

namespace vlmx {

namespace {

constexpr int16_t kQuarterTurn = 90;
/// The largest difference in points at which a measured rectangle replaces the annotation's.
constexpr float kSizeTolerance = 5.0f;

struct Size {
  float width = 0;
  float height = 0;
};

Size ObjectSize(const WordBox& box, float pageHeight, int16_t rotation) {
  if (rotation == kQuarterTurn) return {std::fabs(box.top - box.bottom), std::fabs(box.left - box.right)};
  return {std::fabs(box.right - box.left), std::fabs((pageHeight - box.top) - (pageHeight - box.bottom))};
}

float PointsOf(pdf::Fixed value) { return static_cast<float>(static_cast<double>(value) / 65536.0); }

Size RectSize(const pdf::FixedRect& rect) {
  return {std::fabs(PointsOf(rect.right) - PointsOf(rect.left)),
          std::fabs(PointsOf(rect.top) - PointsOf(rect.bottom))};
}

}  // namespace

C3DData::C3DData(float left, float top, float right, float bottom, bool withElement)
    : m_rect{left, top, right, bottom} {
  if (!withElement || g_pConversionContext == nullptr) return;
  const CConversionContext& context = *g_pConversionContext;
  CreateStructElement(context.pdfDocument, &m_element, MakeAtom("Annot"),
                      IsDynamicPDFCreationActive(context));
  if (context.settings.conformance != 0) WriteStructElemTypeKey(m_element, context.pdfObjDocument);
}

C3DData::~C3DData() {
  if (m_bitmap != 0) DeleteBitmap(m_bitmap);
}

void C3DData::CreateDefaultView(com::IUnknown* view) {
  if (g_pConversionContext == nullptr) throw com::Error(com::E_POINTER, "no conversion to make a view for");
  m_defaultView = Write3DView(*this, view, g_pConversionContext->pdfObjDocument);
}

void C3DData::UpdateAnnotRect(const pdf::FixedRect& rect, pdf::Page page, float pageHeight,
                              int32_t checkSize) {
  if (m_annotation.IsNone()) return;
  if (checkSize != 0) {
    const Size object = ObjectSize(m_rect, pageHeight, CallHost(pdf::DocModel::Rotation, page));
    const Size measured = RectSize(rect);
    const float dW = std::fabs(measured.width - object.width);
    const float dH = std::fabs(measured.height - object.height);
    // Written so that a difference that is not a number keeps the old rectangle too.
    if (!(dH < kSizeTolerance && dW < kSizeTolerance)) return;
  }
  CallHost(pdf::DocModel::SetAnnotationRect, m_annotation, &rect);
}

}  // namespace vlmx
