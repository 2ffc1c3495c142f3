/*
 * Handles a link element that names a media record: fills the record from the event, places it
 * from its page content, and then either writes the annotation or leaves it for later. An internal
 * link to a later page is chained to its own page in the record store. The other records go
 * through the shared conversion context to the annotation step, and the result tells the caller
 * whether an annotation was written and whether it stands for the printed picture.
 */
#include "module/media/media_link_placer.h"

#include "module/capture/shape_registry.h"
#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/media_records.h"
#include "module/media/annot_from_content.h"
#include "module/media/embedded_media_object.h"
#include "module/media/media_record_store.h"
#include "module/media/media_struct_element.h"
#include "module/structmodel/host_text.h"
#include "module/tagging/rework_steps/alternative_text.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

float RectHeight(const pdf::FixedRect* rect) {
  // A missing rectangle counts as height 0 instead of failing.
  if (rect == nullptr) return 0.0f;
  return CallHost(pdf::PendSupport::FixedToFloat, rect->top) -
         CallHost(pdf::PendSupport::FixedToFloat, rect->bottom);
}

// The annotation step reads the engine's document through the conversion context.
void ShareEngineDocument(pdf::Document document) {
  // Without a context there is nowhere to share the document, and the step is skipped.
  if (g_pConversionContext == nullptr) return;
  g_pConversionContext->pdfDocument = document;
  g_pConversionContext->pageCount = CallHost(pdf::DocModel::PageCount, document);
  g_pConversionContext->pdfObjDocument = CallHost(pdf::DocModel::ObjDocumentOf, document);
}

bool WaitsForLaterPage(const MediaAnnotParams& record, int32_t pageNumber) {
  // On page 3, a link to page 5 waits, while links to page 3 or page 2 are written at once.
  return record.kind == media_kind::InternalLink && record.targetPage > pageNumber;
}

// The engine copied the object's text, key and all, onto the element it made for the object:
// the element keeps what follows the key, the identifier by which the shape is looked up.
void DropKeyFromElementText(const MediaAnnotParams& record) {
  if (record.linkObj.IsNone()) return;
  const auto element = pdf::Element::FromObject(record.linkObj);
  const std::u16string text = AlternativeTextOf(element);
  const std::u16string_view own = WithoutMediaKey(text);
  // Equal lengths mean that no key was removed, so the element's text is left untouched.
  if (own.size() == text.size()) return;
  const ScopedHostText ownText = ScopedHostText::FromWide(own);
  CallHost(pdf::StructWrite::SetAltDescription, element, ownText.Get());
}

bool ReplacesPrintedPicture(const MediaAnnotParams& record) {
  return record.kind == media_kind::ThreeD || record.kind == media_kind::Media;
}

}  // namespace

MediaLinkPlacer::MediaLinkPlacer(DocPrepContext& records, MediaRecordStore& pages,
                                 IEmbeddedPlayerAnnotations* players)
    : records_(records), pages_(pages), players_(players) {}

MediaLinkResult MediaLinkPlacer::PlaceMediaLink(const MediaLinkEvent& event) {
  MediaAnnotParams* record = records_.FindMediaObject(event.mediaId);
  // An id without a record gives the default result and changes nothing.
  if (record == nullptr) return {};
  record->linkObj = event.element;
  record->screenTip = event.screenTip;
  record->pageHeight = RectHeight(event.rect);
  // Works on linkObj, so the event's element must already be stored in the record.
  DropKeyFromElementText(*record);
  // Placing comes before the decision to wait, because a deferred record is chained without a
  // second visit here and needs its position by then.
  PlaceAnnotFromContentRange(*record, event.document, event.content, event.first, event.last);
  if (WaitsForLaterPage(*record, event.pageNumber)) {
    pages_.RegisterElementSlot(event.pageNumber, *record);
    return {};
  }
  ShareEngineDocument(event.document);
  AddEmbeddedMediaObject(*record, event.page, record->pageHeight, players_);
  if (record->annotObj.IsNone()) return {};
  const bool replaces = ReplacesPrintedPicture(*record);
  // The printed picture's tags go only once a 3D or media annotation has really been written;
  // otherwise the picture would lose its tags with nothing to replace it.
  if (record->annotWritten && replaces) DropPrintedPictureTags(*record);
  return {record->annotWritten, replaces};
}

}  // namespace vlmx
