#include "module/workflow/after_first_print.h"

#include "module/capture/comment_annotations.h"
#include "module/capture/source_attachment.h"
#include "module/capture/temp_doc_copy.h"
#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/exports.h"
#include "module/include/host_error.h"
#include "module/include/host_frame.h"
#include "module/include/host_library_loader.h"
#include "module/include/last_error.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/inline_shape_links.h"
#include "module/marking/marked_element.h"
#include "module/structmodel/bookmarks.h"
#include "module/structmodel/doc_info.h"
#include "module/structmodel/page_range_selection.h"
#include "module/structmodel/save_pdf.h"
#include "module/tagging/print/link_pass.h"
#include "module/tagging/print/printed_page_scan.h"
#include "module/workflow/after_print_capture.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/password_security.h"
#include "module/workflow/performance_log.h"
#include "module/workflow/print_route_conformance.h"
#include "module/workflow/printed_pdf.h"
#include "module/workflow/progress_report.h"
#include "module/workflow/temp_copy_decision.h"
#include "platform/addin/progress.h"
#include "platform/word/application.h"

namespace vlmx {

namespace {

constexpr int32_t kWord2000 = 9;
/// PDF/X-1: without document properties it still needs its title.
constexpr int32_t kPdfX1 = 7;

bool Report(const CConversionContext& context, float percent) {
  return ReportProgressToAddin(1, percent, u"", context.progressSink.Get(),
                               context.settings.progressFlag != 0, context.resetProgress);
}

/// The report at `percent` less the add-in's bar position, read anew for each report.
void ReportLessOffset(const CConversionContext& context, int32_t percent) {
  const int32_t offset = GetProperty(context.progressSink.Get(), addin::progress::BarPosition);
  Report(context, static_cast<float>(percent - offset));
}

void Fail() {
  if (g_nLastError == last_error::Success) g_nLastError = last_error::Failure;
}

bool TaggedRoute(const CConversionContext& context) {
  return context.settings.tagging != 0 && context.settings.wordMajorVersion >= kWord2000;
}

void CheckTemporaryCopy(CConversionContext& context) {
  if (!context.docPrep || !ShouldCheckTempDocCopy(context, *context.docPrep)) return;
  RunTempDocCopyCheck(context, *context.docPrep);
}

/// The host start, the copy check and the capture; any error ends the route.
bool StartAndCapture(CConversionContext& context, std::u16string path) {
  try {
    EnsureHostLibraryLoaded(g_HostLibraryLoaderState, false);
    CheckTemporaryCopy(context);
    PrepareDocumentAfterPrint(context, std::move(path));
    return true;
  } catch (...) {
    SwallowCurrent(ErrorKinds::Any, "VellumixPrepareAfterFirstPrint");
    Fail();
    return false;
  }
}

template <typename Step>
void Timed(std::u16string_view label, Step&& step) {
  const uint32_t start = StartTimer();
  step();
  LogElapsedTime(label, start);
}

void WriteDocumentInformation(CConversionContext& context) {
  WriteCreatorTitleAuthor(context);
  if (context.settings.documentProperties != 0) {
    WriteBuiltInDocumentProperties(context);
    WriteCustomDocumentProperties(context);
  } else if (context.settings.conformance == kPdfX1) {
    WriteDocumentTitle(context);
  }
}

/// Comments, the source attachment, the document information and the page layout.
void AddToPrintedPdf(CConversionContext& context, const std::u16string& path) {
  const HostFrame frame;
  DocPrepContext& docPrep = *context.docPrep;
  if (context.settings.comments != 0)
    Timed(u"PrepareAfterFirstPrint: Comments Conversion:\t", [&] { ConvertCommentsToAnnots(docPrep, path); });
  if (context.settings.attachSource != 0)
    Timed(u"PrepareAfterFirstPrint: Attach Source File:\t", [&] { AttachSourceDocument(docPrep); });
  Timed(u"PrepareAfterFirstPrint: Bookmarks:\t", [] {});
  Timed(u"PrepareAfterFirstPrint: Doc Info:\t", [&] { WriteDocumentInformation(context); });
  WriteOneColumnLayout(context);
}

void CloseOutput(CConversionContext& context) { ClosePrintedPdf(context.pdfDocument); }

/// After a library error while adding to the PDF: the PDF is finished untagged, without
/// bookmarks, and the structure step only ends the request.
void FinishAfterHostError(CConversionContext& context) {
  context.settings.tagging = 0;
  const bool selected = ApplyPageRangeSelection(context);
  WritePrintedPdfConformance(context);
  ApplySecuritySettingsToDocument(context);
  SavePdfDocument(context, selected, nullptr);
  CloseOutput(context);
}

bool AnyBookmarkOption(const ConversionSettings& settings) {
  return settings.bookmarkOptionA != 0 || settings.bookmarkOptionB != 0 || settings.bookmarkOptionC != 0 ||
         settings.bookmarkOptionIndexed0 != 0 || settings.bookmarkOptionIndexed3 != 0;
}

void WriteBookmarksOfUntaggedPdf(CConversionContext& context) {
  if (!AnyBookmarkOption(context.settings)) return;
  const word::Application word(context.wordApp);
  word.SetScreenUpdating(false);
  ScanPrintedPages(*context.docPrep, true, {&TagPageLinks, &LinkInlineShapes});
  if (!PrimaryElementTable.empty() || !SecondaryElementTable.empty()) WriteBookmarks(context);
  word.SetScreenUpdating(true);
}

void FinishUntaggedPdf(CConversionContext& context) {
  WriteBookmarksOfUntaggedPdf(context);
  ReportLessOffset(context, 40);
  const bool selected = ApplyPageRangeSelection(context);
  WritePrintedPdfConformance(context);
  ReportLessOffset(context, 45);
  if (!context.resetProgress) ApplySecuritySettingsToDocument(context);
  ReportLessOffset(context, 55);
  SavePdfDocument(context, selected, nullptr);
  ReportLessOffset(context, 65);
  CloseOutput(context);
}

}  // namespace

void PrepareAfterFirstPrint(std::u16string path) {
  if (g_pConversionContext == nullptr) return;
  CConversionContext& context = *g_pConversionContext;
  if (Report(context, 0.0f)) {
    DeleteConversionContext();
    g_nLastError = last_error::Cancelled;
    return;
  }
  if (!StartAndCapture(context, path) || g_pConversionContext == nullptr) return;
  if (context.pdfDocument.IsNone()) return Fail();
  try {
    AddToPrintedPdf(context, path);
  } catch (const _miExceptionInfo&) {
    SwallowCurrent(ErrorKinds::Host, "VellumixPrepareAfterFirstPrint recovery");
    return FinishAfterHostError(context);
  }
  if (TaggedRoute(context)) return;
  FinishUntaggedPdf(context);
}

}  // namespace vlmx

// No exception leaves the export: the route learns of a failure through g_nLastError, and the
// printed PDF is left unsaved.
VLMX_EXPORT void VellumixPrepareAfterFirstPrint(const char16_t* path) {
  try {
    vlmx::PrepareAfterFirstPrint(path != nullptr ? std::u16string(path) : std::u16string());
  } catch (...) {
    vlmx::SwallowCurrent(vlmx::ErrorKinds::Any, "VellumixPrepareAfterFirstPrint");
    if (vlmx::g_pConversionContext != nullptr) vlmx::ClosePrintedPdf(vlmx::g_pConversionContext->pdfDocument);
    if (vlmx::g_nLastError == vlmx::last_error::Success) vlmx::g_nLastError = vlmx::last_error::Failure;
  }
}
