#include "module/media/post_print_media_pass.h"

#include <algorithm>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/logging/module_logger.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/media_records.h"
#include "module/media/embedded_media_object.h"
#include "module/media/media_object_locator.h"
#include "module/media/media_record_store.h"
#include "module/workflow/dispatch_helpers.h"
#include "platform/com/error.h"
#include "platform/com/variant.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pend_support.h"

namespace vlmx {

namespace {

constexpr const char* kRichMediaFailureLine = "DynamicPDFCreationFailureReason->RichMultiMedia:GlintContent";

size_t MarkedRecordCount(const DocPrepContext& marking) {
  if (marking.mediaCount < 0) return 0;
  return std::min(static_cast<size_t>(marking.mediaCount), marking.mediaList.size());
}

void PlaceLeftOverRecords(DocPrepContext& marking, MediaRecordStore& pages, IMediaObjectLocator* locator) {
  if (locator == nullptr) return;
  int32_t pageIndex = 0;
  for (size_t i = 0; i < MarkedRecordCount(marking); ++i) {
    MediaAnnotParams& record = *marking.mediaList[i];
    if (record.placed) continue;
    if (locator->PlaceMediaObjectFromWord(record, pageIndex)) pages.RegisterElementSlot(pageIndex, record);
  }
}

MediaAnnotParams* FirstPending(MediaAnnotParams* record) {
  while (record != nullptr && (record->annotWritten || !record->placed)) record = record->nextDeferred;
  return record;
}

float MediaBoxHeight(pdf::Page page) {
  pdf::FixedRect box;
  CallHost(pdf::DocModel::MediaBox, page, &box);
  return CallHost(pdf::PendSupport::FixedToFloat, box.top) -
         CallHost(pdf::PendSupport::FixedToFloat, box.bottom);
}

// A player control keeps the dynamic view from being built; the first one tells it once.
void NoteRichMediaContent(CConversionContext& context, const MediaAnnotParams& record, bool& reported) {
  if (reported || !record.playerControl || context.dynamicViewFailed || context.settings.dynamicViewOff != 0)
    return;
  LogModuleLine(GetModuleLogger(), kRichMediaFailureLine);
  context.SetDynamicViewFailure(dynamic_view_failure::RichMedia);
  reported = true;
}

void AnnotatePage(CConversionContext& context, MediaAnnotParams* first, int32_t pageIndex,
                  IEmbeddedPlayerAnnotations* players, bool& reported) {
  const pdf::Page page = CallHost(pdf::DocModel::AcquirePage, context.pdfDocument, pageIndex);
  const float height = MediaBoxHeight(page);
  for (MediaAnnotParams* record = first; record != nullptr; record = record->nextDeferred) {
    AddEmbeddedMediaObject(*record, page, height, players);
    NoteRichMediaContent(context, *record, reported);
  }
  CallHost(pdf::DocModel::ReleasePage, page);
}

}  // namespace

com::HRESULT ProcessDocumentMediaObjects(CConversionContext& context, MediaRecordStore& pages,
                                         IMediaObjectLocator* locator, IEmbeddedPlayerAnnotations* players) {
  if (context.docPrep == nullptr) throw com::Error(com::E_POINTER, "ProcessDocumentMediaObjects");
  DocPrepContext& marking = *context.docPrep;
  PlaceLeftOverRecords(marking, pages, locator);
  bool reported = false;
  const int32_t lastPage = std::min(pages.PageListCount(), marking.pageCount);
  for (int32_t i = 0; i < lastPage; ++i)
    if (MediaAnnotParams* first = FirstPending(pages.FirstOnPage(i)); first != nullptr)
      AnnotatePage(context, first, i, players, reported);
  if (!context.wordDocument) throw com::Error(com::E_POINTER, "ProcessDocumentMediaObjects");
  const com::Variant saved(true);
  return DispatchPutPropertyByName(context.wordDocument.Get(), u"Saved", &saved, 0);
}

}  // namespace vlmx
