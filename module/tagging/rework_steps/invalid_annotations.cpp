/*
 * Acquires each page inside a host step of its own and tests its annotations there.
 */
#include "module/tagging/rework_steps/invalid_annotations.h"

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/tagging/rework_steps/acquired_page.h"
#include "platform/pdf/doc_model.h"

namespace vlmx {

namespace {

void RemoveInvalidAnnotationsOfPage(pdf::Page page) {
  // Going down keeps the indexes still to visit valid: removing number 2 of 0 to 4 shifts only 3
  // and 4, which have already been tested.
  for (int32_t k = CallHost(pdf::DocModel::AnnotationCount, page) - 1; k >= 0; --k) {
    const pdf::Annotation annotation = CallHost(pdf::DocModel::AnnotationAt, page, k);
    if (!CallHost(pdf::DocModel::AnnotationIsValid, annotation))
      CallHost(pdf::DocModel::RemoveAnnotation, page, k);
  }
}

}  // namespace

void RemoveInvalidAnnotations(pdf::Document document, int32_t pageCount) {
  for (int32_t index = 0; index < pageCount; ++index) {
    TryHostStep("RemoveInvalidAnnotations", [&] {
      const AcquiredPage page(document, index);
      RemoveInvalidAnnotationsOfPage(page.Get());
    });
  }
}

}  // namespace vlmx
