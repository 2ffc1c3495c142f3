#include "module/media/three_d_control_read_back.h"

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/media_controls.h"
#include "module/media/c3d_data.h"
#include "module/media/required_interface.h"
#include "module/media/three_d_annotation.h"
#include "module/media/three_d_control.h"
#include "module/media/three_d_read_back.h"
#include "platform/pdf/doc_model.h"
#include "platform/word/shapes.h"

namespace vlmx {
namespace {

/// The widening of an inline shape's box that the record takes off again.
constexpr float kSideInset = 3.0f;
constexpr float kTopInset = 4.0f;

bool ThreeDOptionOn() {
  return g_pConversionContext != nullptr && g_pConversionContext->settings.threeDSupported != 0;
}

bool PagePrinted(int32_t pageNumber) {
  const CConversionContext& context = *g_pConversionContext;
  return context.docPrep != nullptr && pageNumber - 1 < context.docPrep->pageCount && pageNumber >= 1;
}

/// Releases an acquired page when it ends.
class PageHold {
 public:
  PageHold(pdf::Document document, int32_t index)
      : page_(CallHost(pdf::DocModel::AcquirePage, document, index)) {}
  ~PageHold() {
    TryHostStep("3D read-back release page", [&] { CallHost(pdf::DocModel::ReleasePage, page_); });
  }
  PageHold(const PageHold&) = delete;
  PageHold& operator=(const PageHold&) = delete;
  pdf::Page Get() const { return page_; }

 private:
  pdf::Page page_;
};

}  // namespace

void ReadBack3DControl(const word::InlineShape& shape, const WordBox& widenedBox, int32_t pageNumber,
                       float pageHeight, std::unique_ptr<C3DData>& record) {
  const word::OLEFormat format = shape.OLEFormat();
  if (!format || !ThreeDOptionOn() || !Is3DControlClass(format.ClassType())) return;
  const com::Ptr<I3DControl> control = RequireInterface<I3DControl>(format.Object().Get());
  record = std::make_unique<C3DData>(widenedBox.left + kSideInset, widenedBox.top + kTopInset,
                                     widenedBox.right - kSideInset, widenedBox.bottom - kTopInset, true);
  C3DData& data = *record;
  com::IDispatch* face = control.Get();
  Read3DModelData(data, face);
  Read3DDefaultView(data, face);
  Read3DScriptData(data, face);
  if (!PagePrinted(pageNumber)) return;
  const PageHold page(g_pConversionContext->pdfDocument, pageNumber - 1);
  const com::Ptr<com::IDispatch> dispatch = control.TryAs<com::IDispatch>();
  Write3DAnnotation(data, page.Get(), pageHeight, com::Ptr<com::IUnknown>(dispatch.Get()));
}

}  // namespace vlmx
