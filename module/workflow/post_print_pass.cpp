#include "module/workflow/post_print_pass.h"

#include <optional>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/mailmerge/record_marker_pass.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/marked_element.h"
#include "module/media/embedded_players.h"
#include "module/media/media_record_store.h"
#include "module/media/post_print_media_pass.h"
#include "module/media/word_media_locator.h"
#include "module/structmodel/bookmarks.h"
#include "platform/pdf/doc_model.h"

namespace vlmx {

namespace {

/// The placement that keeps the document's own first bookmark after the new ones.
constexpr int32_t kWordBookmarkPlacement = 2;

/// The root's first bookmark, when the Word bookmarks are to go before it.
pdf::Bookmark FirstBookmarkToKeep(const CConversionContext& context) {
  if (context.settings.bookmarkPlacement != kWordBookmarkPlacement) return {};
  const pdf::Bookmark root = CallHost(pdf::DocModel::BookmarkRoot, context.pdfDocument);
  if (!CallHost(pdf::DocModel::BookmarkHasChildren, root)) return {};
  return CallHost(pdf::DocModel::FirstChildBookmark, root);
}

void WriteCollectedBookmarks(CConversionContext& context) {
  if (PrimaryElementTable.empty() && SecondaryElementTable.empty()) return;
  const pdf::Bookmark kept = FirstBookmarkToKeep(context);
  WriteBookmarks(context);
  if (kept.IsNone()) return;
  CallHost(pdf::DocModel::UnlinkBookmark, kept);
  CallHost(pdf::DocModel::AddBookmarkLast, CallHost(pdf::DocModel::BookmarkRoot, context.pdfDocument), kept);
}

/// The marking's media records, and the links that page tagging left for after the print.
bool HasMediaToPlace(const CConversionContext& context, const MediaRecordStore& pages) {
  const bool records = context.docPrep != nullptr && !context.docPrep->mediaList.empty();
  return records || pages.HasPageEntries();
}

/// The annotations of the media records, placing from Word's layout those the engine never reported.
void ProcessMedia(CConversionContext& context, MediaRecordStore& mediaPages) {
  std::optional<WordMediaLocator> locator;
  if (context.docPrep) locator.emplace(*context.docPrep);
  ProcessDocumentMediaObjects(context, mediaPages, locator ? &*locator : nullptr, MediaPlayerAnnotations());
}

}  // namespace

void PostProcessPrintedPdf(CConversionContext& context, MediaRecordStore* mediaPages) {
  if (context.docPrep) context.docPrep->SetPageCount(CallHost(pdf::DocModel::PageCount, context.pdfDocument));
  WriteCollectedBookmarks(context);
  if (mediaPages != nullptr && HasMediaToPlace(context, *mediaPages)) ProcessMedia(context, *mediaPages);
  if (context.resetProgress) ScanRecordMarkerRuns(context);  // A mail-merge batch (action 4).
}

}  // namespace vlmx
