#include "standins/engine/convert/turned_page.h"

#include "platform/pdf/doc_model.h"
#include "standins/engine/content/content_stream.h"
#include "standins/engine/host/engine_tables.h"
#include "standins/engine/host/pdf_objects.h"

namespace standins::engine {

namespace {

/// The display rotation of a turned sheet: a quarter turn clockwise.
constexpr int16_t kQuarterTurn = 90;

}  // namespace

bool PrintsTurned(double width, double height) { return width > height; }

// The sheet's point (u, v) shows at (v, H - u) once turned clockwise, so the landscape point
// (x, y) is drawn at (H - y, x): the matrix [0 1 -1 0 H 0].
std::string TurnedContent(const std::string& drawing, double height) {
  return "q 0 1 -1 0 " + NumberText(height) + " 0 cm\n" + drawing + "\nQ\n";
}

void TurnPageBox(const PdfObjects& objects, pdf::Page page, double width, double height) {
  const pdf::Object dictionary = Tables().Call(pdf::DocModel::PageDictionary, page);
  objects.Put(dictionary, "MediaBox", objects.Numbers({0, 0, height, width}));
  Tables().Call(pdf::DocModel::SetRotation, page, kQuarterTurn);
}

pdf::FixedRect TurnedRect(const pdf::FixedRect& landscape, double height) {
  const pdf::Fixed h = pdf::FloatToFixed(static_cast<float>(height));
  return {h - landscape.top, landscape.right, h - landscape.bottom, landscape.left};
}

void TurnAnnotationRects(pdf::Page page, double height) {
  const int32_t count = Tables().Call(pdf::DocModel::AnnotationCount, page);
  for (int32_t i = 0; i < count; ++i) {
    const pdf::Annotation annotation = Tables().Call(pdf::DocModel::AnnotationAt, page, i);
    pdf::FixedRect rect;
    Tables().Call(pdf::DocModel::AnnotationRect, annotation, &rect);
    const pdf::FixedRect turned = TurnedRect(rect, height);
    Tables().Call(pdf::DocModel::SetAnnotationRect, annotation, &turned);
  }
}

}  // namespace standins::engine
