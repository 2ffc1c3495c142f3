/*
 * Connects the inline run codes to the marking data and the media records. Note links are copied
 * into plain views at construction. A note reference's area becomes a media record in steps:
 * AddNoteLinkArea creates it with its target, UpdateNoteLinkArea sets its box and registers it by
 * page, and SetNoteLinkElement attaches the structure element. The id from the first call leads
 * the other two to the same record.
 */
#include "module/tagging/pages/doc_prep_run_sources.h"

#include <algorithm>
#include <memory>

#include "module/marking/doc_prep_context.h"
#include "module/marking/media_records.h"
#include "module/media/media_record_store.h"
#include "module/structmodel/hyperlink.h"
#include "module/tagging/pages/element_box_recorder.h"

namespace vlmx {

namespace {

constexpr int32_t kNoteLinkRecordId = -1;

NoteLinkView ViewOf(const CFootnoteEndnoteLink& link) {
  NoteLinkView view;
  // Every kind other than an endnote reference is viewed as a footnote.
  view.kind = link.m_linkKind == link_kind::EndnoteReference ? NoteLinkKind::Endnote : NoteLinkKind::Footnote;
  view.notePage = link.m_destinationPage;
  std::copy(std::begin(link.m_geometry.values), std::end(link.m_geometry.values), view.noteBox.begin());
  view.markText = link.m_secondText;
  return view;
}

}  // namespace

DocPrepRunSources::DocPrepRunSources(const DocPrepContext& marking, MediaRecordStore& records,
                                     IElementBoxRecorder* boxes)
    : marking_(marking), records_(records), boxes_(boxes) {
  for (const auto& link : marking.noteLinks)
    if (link != nullptr) noteLinks_.push_back(ViewOf(*link));
}

const std::vector<std::u16string>& DocPrepRunSources::LinkedStyleNames() const { return marking_.styleNames; }

// The pointer refers into a vector that only the constructor fills, so it stays valid as long as
// this object lives; a negative or too large index gives null.
const NoteLinkView* DocPrepRunSources::NoteLinkAt(int32_t index) const {
  return index >= 0 && static_cast<size_t>(index) < noteLinks_.size()
             ? &noteLinks_[static_cast<size_t>(index)]
             : nullptr;
}

void DocPrepRunSources::SetElementPageBox(int32_t element, const pdf::FixedQuad& box, int32_t page) {
  if (boxes_ != nullptr) boxes_->SetElementPageBox(element, box, page);
}

NoteLinkAreaId DocPrepRunSources::AddNoteLinkArea(const NoteLinkArea& area) {
  auto record = std::make_unique<MediaAnnotParams>(kNoteLinkRecordId, false);
  std::copy(area.area.begin(), area.area.end(), record->annotRect);
  record->kind = media_kind::InternalLink;
  record->targetPage = area.targetPage;
  record->targetGeometry = std::make_unique<LinkGeometry>();
  std::copy(area.targetBox.begin(), area.targetBox.end(), record->targetGeometry->values);
  record->pageHeight = area.pageHeight;
  records_.AddTaggingRecord(std::move(record));
  // The id is the new record's index, 0 for the first, so records must be appended and keep their
  // positions while ids are in use.
  return static_cast<NoteLinkAreaId>(records_.TaggingRecords().size() - 1);
}

void DocPrepRunSources::UpdateNoteLinkArea(NoteLinkAreaId id, const TopDownBox& area, int32_t page) {
  MediaAnnotParams& record = *records_.TaggingRecords().at(static_cast<size_t>(id));
  std::copy(area.begin(), area.end(), record.annotRect);
  record.placed = true;
  records_.RegisterElementSlot(page, record);
}

void DocPrepRunSources::SetNoteLinkElement(NoteLinkAreaId id, pdf::Element link) {
  records_.TaggingRecords().at(static_cast<size_t>(id))->linkObj = link;
}

}  // namespace vlmx
