// The artifact, shape and page-pass steps of the print route's page tagging, as the page walker
// and the paragraph tagger call them.
#pragma once

#include "module/tagging/print/page_steps.h"

namespace vlmx {

/// The steps of a tagged page: headers, footers, printing text, backgrounds, watermarks and
/// shapes become artifacts and shape content.
class PrintPageSteps final : public PageSteps {
 public:
  bool IsRunInTopMargin(const PageTagRecord& record, const TextRunInfo& run) const override;
  bool IsRunInBottomMargin(const PageTagRecord& record, const TextRunInfo& run) const override;
  bool TagHeaderFooterRun(PageTagRecord& record, pdf::ContentObject text, int32_t run,
                          const TextRunInfo& info) const override;
  bool TagHeaderFooterElement(PageTagRecord& record, pdf::ContentObject object) const override;
  void TagPrintingArtifactRun(PageTagRecord& record, pdf::ContentObject text, int32_t run,
                              bool withType) const override;
  bool TagBackgroundOrWatermark(PageTagRecord& record, pdf::ContentObject object, int32_t& index,
                                int32_t mode) const override;
  bool TagInlineShapeObject(PageTagRecord& record, pdf::ContentObject object) const override;
  bool TagFloatingShapeObject(PageTagRecord& record, pdf::ContentObject object) const override;
  void MatchFloatingShapeOutline(PageTagRecord& record, pdf::ContentObject comparePath) const override;
};

}  // namespace vlmx
