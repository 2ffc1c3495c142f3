// PageSteps: the artifact and shape steps of the page tagging, as the walker and the paragraph
// tagger call them. The steps themselves live beside their own records; the tagger hands the
// walker one set of them.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

struct PageTagRecord;
struct TextRunInfo;

/// The steps a page walk sends objects and runs to, besides the paragraph tagger.
class PageSteps {
 public:
  virtual ~PageSteps() = default;

  /// Whether a run lies in the page's header band, or its footer band.
  virtual bool IsRunInTopMargin(const PageTagRecord& record, const TextRunInfo& run) const = 0;
  virtual bool IsRunInBottomMargin(const PageTagRecord& record, const TextRunInfo& run) const = 0;
  /// Copies a run into the header or footer artifact; false when it lies in neither band.
  virtual bool TagHeaderFooterRun(PageTagRecord& record, pdf::ContentObject text, int32_t run,
                                  const TextRunInfo& info) const = 0;
  /// Moves a non-text object into the header or footer artifact; false when it is neither.
  virtual bool TagHeaderFooterElement(PageTagRecord& record, pdf::ContentObject object) const = 0;
  /// Copies a run into the current or a new printing artifact.
  virtual void TagPrintingArtifactRun(PageTagRecord& record, pdf::ContentObject text, int32_t run,
                                      bool withType) const = 0;
  /// Takes the page background or a watermark object (and possibly the objects after it);
  /// on true `index` names the last object taken.
  virtual bool TagBackgroundOrWatermark(PageTagRecord& record, pdf::ContentObject object, int32_t& index,
                                        int32_t mode) const = 0;
  /// Places an object into the inline, or the floating, shape it lies in.
  virtual bool TagInlineShapeObject(PageTagRecord& record, pdf::ContentObject object) const = 0;
  virtual bool TagFloatingShapeObject(PageTagRecord& record, pdf::ContentObject object) const = 0;
  /// Gives a floating shape its box from an outline path of the comparison page.
  virtual void MatchFloatingShapeOutline(PageTagRecord& record, pdf::ContentObject comparePath) const = 0;
};

}  // namespace vlmx
