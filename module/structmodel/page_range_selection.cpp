/*
 * Narrows the context's PDF to the requested pages by copying them into a new document and putting
 * that in place of the old one. ApplyPageRangeSelection checks the range, opens the output file if
 * needed, copies the pages, closes the source and then updates both document handles. A selection
 * that does not fit the source leaves the source in the context. A host error is turned into false
 * by TryHostStep and ends in FailSelection, which clears the handles and sets the error.
 */
#include "module/structmodel/page_range_selection.h"

#include <string>
#include <vector>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/include/last_error.h"
#include "module/structmodel/host_text.h"
#include "module/structmodel/page_range_values.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/positions.h"
#include "platform/win/code_pages.h"

namespace vlmx {

namespace {

/// Insert flags of a contiguous run and of single pages.
constexpr int32_t kInsertRunFlags = 3;
constexpr int32_t kInsertPageFlags = 2;
/// Marking modes that select one contiguous run (the first pair).
constexpr int32_t kContiguousKindA = 1;
constexpr int32_t kContiguousKindB = 3;

bool IsContiguousKind(int32_t kind) { return kind == kContiguousKindA || kind == kContiguousKindB; }

/// The pages to copy, in order; nothing when one lies past the end.
std::optional<std::vector<int32_t>> PagesOfPairs(const std::vector<int32_t>& values, int32_t pageCount) {
  std::vector<int32_t> pages;
  for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
    // The pairs 2,4 and 3,1 give pages 2, 3, 4, 3, 2, 1: a page named twice is copied twice. A
    // pair of equal values gives one page.
    const int32_t step = values[i] <= values[i + 1] ? 1 : -1;
    for (int32_t page = values[i];; page += step) {
      // Tested at every step, which also bounds the loop when the end of a pair is huge. In a
      // ten-page document the pair 8,12 gives up at 10, and the pages gathered so far are dropped
      // with it.
      if (page < 0 || page >= pageCount) return std::nullopt;
      pages.push_back(page);
      if (page == values[i + 1]) break;
    }
  }
  return pages;
}

/// Copies the selected pages into `target`; false when the selection lies outside the source.
bool CopySelectedPages(pdf::Document target, pdf::Document source, const std::vector<int32_t>& values,
                       int32_t kind) {
  const int32_t pageCount = CallHost(pdf::DocModel::PageCount, source);
  if (IsContiguousKind(kind)) {
    // Relies on the caller having checked that there are at least two values. Later pairs are
    // ignored in this mode.
    const int32_t first = values[0];
    const int32_t last = values[1];
    // A reversed pair is refused here, unlike in the pair-by-pair mode. Both ends are included, so
    // 2 to 4 copies 4 - 2 + 1 = 3 pages.
    if (last >= pageCount || first < 0 || first > last) return false;
    CallHost(pdf::DocModel::InsertPages, target, pdf::kAfterLast, source, first, last - first + 1,
             kInsertRunFlags);
    return true;
  }
  const std::optional<std::vector<int32_t>> pages = PagesOfPairs(values, pageCount);
  // The whole list is checked before the first insert, so a refused selection leaves the target
  // without pages.
  if (!pages) return false;
  for (const int32_t page : *pages)
    CallHost(pdf::DocModel::InsertPages, target, pdf::kAfterLast, source, page, 1, kInsertPageFlags);
  // Dropping the bookmarks of pages left out only tidies the outline; the pages stay selected.
  TryHostStep("ApplyPageRangeSelection prune", [&] {
    CallHost(pdf::DocModel::PruneBookmarks, CallHost(pdf::DocModel::BookmarkRoot, target));
  });
  return true;
}

// Accepts an empty handle, and a close that fails does not stop the cleanup around it.
void CloseQuietly(pdf::Document document) {
  if (document.IsNone()) return;
  TryHostStep("ApplyPageRangeSelection close", [&] { CallHost(pdf::DocModel::Close, document); });
}

/// Opens the output file as the context's document when none is open.
bool EnsureOpenDocument(CConversionContext& context) {
  if (!context.pdfDocument.IsNone()) return true;
  const ScopedHostPath path(context.pdfPath);
  return TryHostStep("ApplyPageRangeSelection open", [&] {
    context.pdfDocument =
        CallHost(pdf::DocModel::Open, path.Get(), CallHost(pdf::PendSupport::DefaultFileSystem),
                 &OpenPasswordCallback, false);
    // If this call fails, pdfDocument is already set; the caller's FailSelection closes it.
    context.pdfObjDocument = CallHost(pdf::DocModel::ObjDocumentOf, context.pdfDocument);
  });
}

// `selection` is empty when no new document was made. The context's handles are reset after the
// close so that later code does not use a closed document.
void FailSelection(CConversionContext& context, pdf::Document selection) {
  CloseQuietly(selection);
  CloseQuietly(context.pdfDocument);
  context.pdfDocument = pdf::Document();
  context.pdfObjDocument = pdf::ObjDocument();
  g_nLastError = last_error::Failure;
}

}  // namespace

bool OpenPasswordCallback(pdf::Document document) {
  const char* password = nullptr;
  // Declared outside the block because `password` points into its buffer until the authorization
  // call returns.
  std::string narrow;
  // The callback receives only the document, so the settings are reached through the global
  // context. Without a context or a password, a null pointer is passed on.
  if (g_pConversionContext != nullptr && !g_pConversionContext->settings.openPassword.Empty()) {
    narrow = win::WideToMultiByte(win::GetACP(), g_pConversionContext->settings.openPassword.Str());
    password = narrow.c_str();
  }
  return CallHost(pdf::DocModel::AuthorizeDocument, document, 1, password);
}

bool ApplyPageRangeSelection(CConversionContext& context) {
  if (context.settings.pageRangeGiven == 0) return false;
  const std::optional<std::vector<int32_t>> values = PageRangeValues(context.settings.pageRange);
  // Refuses a missing, empty or odd-length range before anything is opened, so the context stays
  // untouched and no error is set.
  if (!values || values->empty() || values->size() % 2 != 0) return false;
  if (!EnsureOpenDocument(context)) {
    FailSelection(context, pdf::Document());
    return false;
  }
  // Both live outside the step so that the code after it can tell how far the step got.
  pdf::Document selection;
  bool replaced = false;
  const bool ran = TryHostStep("ApplyPageRangeSelection", [&] {
    selection = CallHost(pdf::DocModel::Create);
    if (!CopySelectedPages(selection, context.pdfDocument, *values, context.settings.markingMode)) return;
    CallHost(pdf::DocModel::Close, context.pdfDocument);
    context.pdfDocument = selection;
    context.pdfObjDocument = CallHost(pdf::DocModel::ObjDocumentOf, selection);
    replaced = true;
  });
  if (!ran) {
    FailSelection(context, replaced ? pdf::Document() : selection);
    return false;
  }
  // The selection did not fit: the new document is discarded, and the context still holds its
  // source.
  if (!replaced) CloseQuietly(selection);
  return replaced;
}

}  // namespace vlmx
