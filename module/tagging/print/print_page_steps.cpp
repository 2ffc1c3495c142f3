/*
 * Forwards the page steps to free functions of the same names, so that the walker and the
 * paragraph tagger depend on the PageSteps interface alone. The class adds no fields; what one
 * step leaves for a later one has to travel in the PageTagRecord.
 */
#include "module/tagging/print/print_page_steps.h"

#include "module/tagging/print/background_watermark.h"
#include "module/tagging/print/header_footer_artifacts.h"
#include "module/tagging/print/margin_bands.h"
#include "module/tagging/print/printing_artifacts.h"
#include "module/tagging/print/shape_objects.h"

namespace vlmx {

bool PrintPageSteps::IsRunInTopMargin(const PageTagRecord& record, const TextRunInfo& run) const {
  // The vlmx:: qualifier matters: the unqualified name would find this member first and call
  // itself without end.
  return vlmx::IsRunInTopMargin(record, run);
}

bool PrintPageSteps::IsRunInBottomMargin(const PageTagRecord& record, const TextRunInfo& run) const {
  return vlmx::IsRunInBottomMargin(record, run);
}

bool PrintPageSteps::TagHeaderFooterRun(PageTagRecord& record, pdf::ContentObject text, int32_t run,
                                        const TextRunInfo& info) const {
  return vlmx::TagHeaderFooterRun(record, text, run, info);
}

bool PrintPageSteps::TagHeaderFooterElement(PageTagRecord& record, pdf::ContentObject object) const {
  return vlmx::TagHeaderFooterElement(record, object);
}

void PrintPageSteps::TagPrintingArtifactRun(PageTagRecord& record, pdf::ContentObject text, int32_t run,
                                            bool withType) const {
  vlmx::TagPrintingArtifactRun(record, text, run, withType);
}

// The index is the caller's own variable, not a copy, so a function that takes it by reference can
// move the caller's position.
bool PrintPageSteps::TagBackgroundOrWatermark(PageTagRecord& record, pdf::ContentObject object,
                                              int32_t& index, int32_t mode) const {
  return vlmx::TagBackgroundOrWatermark(record, object, index, mode);
}

bool PrintPageSteps::TagInlineShapeObject(PageTagRecord& record, pdf::ContentObject object) const {
  return vlmx::TagInlineShapeObject(record, object);
}

bool PrintPageSteps::TagFloatingShapeObject(PageTagRecord& record, pdf::ContentObject object) const {
  return vlmx::TagFloatingShapeObject(record, object);
}

// Takes a path of the comparison page, unlike the shape steps above, which get the output page's
// objects.
void PrintPageSteps::MatchFloatingShapeOutline(PageTagRecord& record, pdf::ContentObject comparePath) const {
  vlmx::MatchFloatingShapeOutline(record, comparePath);
}

}  // namespace vlmx
