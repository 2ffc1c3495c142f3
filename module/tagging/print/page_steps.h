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

/// The steps for pages without artifact or shape tagging: no run lies in a header or footer
/// band, no object is a header, footer, background, watermark or shape, and every run that no
/// paragraph takes is kept as plain text of the rebuilt page.
class PlainPageSteps : public PageSteps {
 public:
  bool IsRunInTopMargin(const PageTagRecord&, const TextRunInfo&) const override { return false; }
  bool IsRunInBottomMargin(const PageTagRecord&, const TextRunInfo&) const override { return false; }
  bool TagHeaderFooterRun(PageTagRecord&, pdf::ContentObject, int32_t, const TextRunInfo&) const override {
    return false;
  }
  bool TagHeaderFooterElement(PageTagRecord&, pdf::ContentObject) const override { return false; }
  /// Appends the run to a plain text object of the rebuilt page, one per source text object.
  void TagPrintingArtifactRun(PageTagRecord& record, pdf::ContentObject text, int32_t run,
                              bool withType) const override;
  bool TagBackgroundOrWatermark(PageTagRecord&, pdf::ContentObject, int32_t&, int32_t) const override {
    return false;
  }
  bool TagInlineShapeObject(PageTagRecord&, pdf::ContentObject) const override { return false; }
  bool TagFloatingShapeObject(PageTagRecord&, pdf::ContentObject) const override { return false; }
  void MatchFloatingShapeOutline(PageTagRecord&, pdf::ContentObject) const override {}
};

}  // namespace vlmx
