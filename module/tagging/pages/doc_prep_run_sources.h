// The inline run codes' sources over the document-preparation context of the request.
#pragma once

#include <vector>

#include "module/tagging/pages/inline_run_sources.h"

namespace vlmx {

class DocPrepContext;
class MediaRecordStore;
class IElementBoxRecorder;

/// Reads the style names and note links that the marking recorded, adds the note references'
/// link areas as media records and registers them by page for the post-print media pass.
class DocPrepRunSources final : public IInlineRunSources {
 public:
  /// `boxes` may be null: "B" markers are then only removed. The note links are read now.
  DocPrepRunSources(const DocPrepContext& marking, MediaRecordStore& records, IElementBoxRecorder* boxes);

  const std::vector<std::u16string>& LinkedStyleNames() const override;
  const NoteLinkView* NoteLinkAt(int32_t index) const override;
  void SetElementPageBox(int32_t element, const pdf::FixedQuad& box, int32_t page) override;
  NoteLinkAreaId AddNoteLinkArea(const NoteLinkArea& area) override;
  void UpdateNoteLinkArea(NoteLinkAreaId id, const TopDownBox& area, int32_t page) override;
  void SetNoteLinkElement(NoteLinkAreaId id, pdf::Element link) override;

 private:
  const DocPrepContext& marking_;
  MediaRecordStore& records_;
  IElementBoxRecorder* boxes_;
  std::vector<NoteLinkView> noteLinks_;
};

}  // namespace vlmx
