#include "module/workflow/convert_with_engine.h"

#include <memory>
#include <string>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/include/host_library_loader.h"
#include "module/include/last_error.h"
#include "module/include/request_access.h"
#include "module/include/request_globals.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/marked_element.h"
#include "module/tagging/callback_handler.h"
#include "module/tagging/tagging_context.h"
#include "module/tagging/tagging_globals.h"
#include "module/workflow/addin_messages.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/dispatch_helpers.h"
#include "module/workflow/document_view_state.h"
#include "module/workflow/dynamic_view_feasibility.h"
#include "module/workflow/engine_blocks.h"
#include "module/workflow/engine_call.h"
#include "module/workflow/engine_flattening.h"
#include "module/workflow/engine_library.h"
#include "module/workflow/engine_preprocess.h"
#include "module/workflow/engine_progress.h"
#include "module/workflow/engine_structure_pass.h"
#include "module/workflow/engine_tagging_state.h"
#include "module/workflow/file_paths.h"
#include "module/workflow/output_file_name.h"
#include "module/workflow/post_process.h"
#include "module/workflow/printed_copy.h"
#include "platform/com/dispatch_client.h"
#include "platform/engine/exports.h"
#include "platform/pdf/doc_model.h"

namespace vlmx {

namespace {

namespace s = addin::settings;

constexpr float kTaggingProgressShare = 0.2f;
/// Bookmark placements (EngineOptions::bookmarkPlacement).
constexpr int32_t kNoBookmarks = 0;
constexpr int32_t kHeadingBookmarks = 1;
constexpr int32_t kWordBookmarks = 2;
constexpr int32_t kHeadingBookmarkOption = 0;

com::Dispatch ActiveDocument() {
  if (!g_spActiveDocument) throw com::Error(com::E_POINTER, "no active document");
  return com::Dispatch(g_spActiveDocument);
}

com::IDispatch* ProgressSink(const CConversionContext& context) {
  if (!context.progressSink) throw com::Error(com::E_POINTER, "no progress window");
  return context.progressSink.Get();
}

void ShowStatus(const CConversionContext& context, addin::strings::StringId id) {
  if (!context.addinStrings) throw com::Error(com::E_POINTER, "no add-in strings");
  const com::Bstr text(GetAddinString(context.addinStrings.Get(), id));
  CallMethod(ProgressSink(context), addin::progress::StatusText, text);
}

int32_t ChooseBookmarkPlacement(const CConversionContext& context) {
  if (context.settings.bookmarkOptionIndexed3 != 0) {
    const com::Dispatch bookmarks(ActiveDocument().Get<com::Ptr<com::IDispatch>>(u"Bookmarks"));
    if (bookmarks.Get<int32_t>(u"Count") != 0) return kWordBookmarks;
  }
  const int32_t headings = com::Dispatch(com::Ptr<com::IDispatch>(AddinSettings()))
                               .Get<int32_t>(s::IndexedBookmarkOption.id, kHeadingBookmarkOption);
  return headings != 0 ? kHeadingBookmarks : kNoBookmarks;
}

/// One engine conversion: what it owns and the progress window it may open.
class EngineConversion {
 public:
  EngineConversion(com::IDispatch* wordApp, bool newDocument)
      : context_(RequestContext()), wordApp_(wordApp), newDocument_(newDocument) {}
  ~EngineConversion() { CloseUnfinishedPdf(); }
  EngineConversion(const EngineConversion&) = delete;
  EngineConversion& operator=(const EngineConversion&) = delete;

  void Run() {
    Prepare();
    if (g_nLastError != last_error::Success) return Finish(PreprocessReopen());
    if (context_.settings.markingMode == engine::kMarkingModeSelection) RestoreSelection();
    if (win::GetProcAddress(EngineModule(), engine::kConvertDocExport) == nullptr) {
      g_nLastError = last_error::EngineMissing;
      return Finish(PreprocessReopen());
    }
    FillEngineOptions(options_, context_);
    TakePageRange(options_, context_);
    g_strFinalPdfPath = GetFinalPDFFileName(false);
    g_fLastEngineProgress = 0.0f;
    if (g_strFinalPdfPath.empty()) {
      g_nLastError = last_error::Failure;
      return Finish(PreprocessReopen());
    }
    Convert();
    Finish(!g_bPasswordXmlDocument &&
           (context_.settings.structurePassSwitch != 0 || outcome_.result.reopen != 0));
  }

 private:
  /// Process-wide tables of one document's pages, elements and bookmarks: an earlier conversion
  /// that was cancelled or failed may have left its entries there.
  static void ResetPerDocumentTables() {
    ResetDocumentTaggingTables();
    EmptyBookmarkTables();
  }

  void Prepare() {
    ResetPerDocumentTables();
    context_.settings.dynamicViewOff = IsDynamicPDFNotPossible() ? 1 : 0;
    context_.trackChanges = ReadTrackRevisions();
    CaptureDocumentViewState(viewState_, g_spActiveDocument);
    OpenProgressWindow();
    if (GetSetting(AddinSettings(), s::Bookmarks))
      context_.settings.bookmarkPlacement = ChooseBookmarkPlacement(context_);
    Preprocess(g_spActiveDocument);
  }

  /// The document's TrackRevisions as a Word boolean; a failed read leaves it off.
  static int16_t ReadTrackRevisions() {
    com::Variant value;
    if (com::FAILED(DispatchGetPropertyByName(ActiveDocument().Raw(), u"TrackRevisions", value.Out(), 0)))
      return 0;
    return com::FromVariant<bool>(value.ConvertedTo(com::VT_BOOL)) ? -1 : 0;
  }

  /// The reopen after an early stop: only when the document was marked or the structure pass
  /// would have changed it.
  bool PreprocessReopen() const {
    return !g_bPasswordXmlDocument &&
           (context_.settings.structurePassSwitch != 0 || context_.settings.markerTextTyped != 0);
  }

  void OpenProgressWindow() {
    if (GetSetting(AddinSettings(), s::DialogRecord) || !GetSetting(AddinSettings(), s::ProgressFlag) ||
        !context_.progressSink)
      return;
    CallMethod<int32_t>(context_.progressSink.Get(), addin::progress::Open, com::Bstr(u"w12"), com::Bstr(u""),
                        com::Bstr(u""), int32_t{0});
    progressWindowOpen_ = true;
  }

  void RestoreSelection() {
    const com::Dispatch window(ActiveDocument().Get<com::Ptr<com::IDispatch>>(u"ActiveWindow"));
    const com::Dispatch selection(window.Get<com::Ptr<com::IDispatch>>(u"Selection"));
    selection.Put(u"Start", context_.selectionStart);
    selection.Put(u"End", context_.selectionEnd);
  }

  /// The tagging context (tagging on), the page tagging and media services (a marked
  /// document) and, when the conversion asks for page tagging, the listener in the environment.
  void PrepareTagging(engine::EngineEnvironment& environment, EngineTaggingState& tagging) {
    if (options_.options.tagging == 0) {
      RefreshHeaderLayout();
      g_fTaggingProgressShare = 0.0f;
    } else {
      g_fTaggingProgressShare = kTaggingProgressShare;
      tagging.MakeContext(ActiveDocument(), options_.options.pageRange, kTaggingProgressShare);
      if (context_.settings.headerFooterPresent == 0 && HasHeaderWatermark(*tagging.Context()))
        context_.settings.headerFooterPresent = 1;
    }
    if (context_.docPrep) tagging.MakeServices(*context_.docPrep);
    if (context_.settings.headerFooterPresent != 0)
      environment.listener = &tagging.MakeListener(ActiveDocument());
  }

  void RefreshHeaderLayout() {
    if (context_.settings.markingMode == engine::kMarkingModeSelection)
      ToggleDocumentViewPropertyKeepSelection(g_spActiveDocument);
    else
      ToggleDocumentViewProperty(g_spActiveDocument);
  }

  static bool HasHeaderWatermark(const TaggingContext& tagging) {
    return tagging.m_watermarkKind == WatermarkKind::Picture ||
           tagging.m_watermarkKind == WatermarkKind::Text;
  }

  /// Transparency the output's conformance or compatibility does not allow is flattened; the
  /// custom types that page tagging used are role-mapped. A page that keeps transparency it may
  /// not hold costs the file its claim, not the file: the user keeps the PDF, which no longer
  /// says it is PDF/A-1 or PDF/X-3.
  void FinishEngineOutput(const EngineTaggingState& tagging) {
    if (NeedsTransparencyFlattening(context_.settings) && !FlattenEngineOutput(outcome_.document))
      DropTransparencyBoundClaim(context_.settings);
    if (tagging.Listener() != nullptr && options_.options.tagging != 0)
      tagging.Listener()->MapCustomTypesToSpan(outcome_.document);
  }

  // The tagging state is released on every way out, before the document is put back.
  void Convert() {
    EngineTaggingState tagging;
    engine::EngineEnvironment environment = MakeEngineEnvironment(wordApp_);
    PrepareTagging(environment, tagging);
    ShowStatus(context_, addin::strings::ConvertingStatus);
    outcome_ = CallEngineConvert(options_.options, environment);
    g_nLastError = OutcomeError(outcome_);
    if (g_nLastError != last_error::Success) return CloseFailedPdf();
    const PrintedCopyFile printedCopy(outcome_.result.printerRoute != 0);
    TakeEngineFindings();
    if (options_.options.tagging != 0) RunStructurePass(tagging.Context());
    ActiveDocument().Put(u"Saved", true);
    if (g_nLastError != last_error::Success) return;
    FinishEngineOutput(tagging);
    HandOverForPostProcessing(tagging, printedCopy.Path());
  }

  void TakeEngineFindings() {
    if (outcome_.result.dynamicViewFailed != 0) context_.dynamicViewFailed = true;
    if (outcome_.result.engineObject != 0 && IsDynamicPDFCreationActive(context_))
      context_.engineOutput = reinterpret_cast<void*>(outcome_.result.engineObject);
  }

  void RunStructurePass(TaggingContext* tagging) {
    ShowStatus(context_, addin::strings::TaggingStatus);
    if (RunEngineStructurePass(context_, tagging, outcome_.document) != StructurePassResult::Cancelled) {
      g_nLastError = last_error::Success;
      return;
    }
    CloseFailedPdf();
    DeleteFileIfExists(g_strFinalPdfPath);
    g_nLastError = last_error::Cancelled;
  }

  void HandOverForPostProcessing(const EngineTaggingState& tagging, const std::u16string& printedCopyPath) {
    context_.pdfDocument = outcome_.document;
    outcome_.document = pdf::Document();
    context_.pageCount = CallHost(pdf::DocModel::PageCount, context_.pdfDocument);
    context_.pdfPath = g_strFinalPdfPath;
    PostProcessEMFPDDoc(&outcome_.result, &progressWindowOpen_, printedCopyPath, tagging.Context(),
                        tagging.MediaPages());
  }

  void CloseFailedPdf() {
    if (outcome_.document.IsNone()) return;
    TryHostStep("ConvertWithEngine close", [&] { CallHost(pdf::DocModel::Close, outcome_.document); });
    outcome_.document = pdf::Document();
  }

  /// A PDF that the post-processing never closed, because an error passed through it.
  void CloseUnfinishedPdf() {
    CloseFailedPdf();
    if (context_.pdfDocument.IsNone()) return;
    TryHostStep("ConvertWithEngine close unfinished",
                [&] { CallHost(pdf::DocModel::Close, context_.pdfDocument); });
    context_.pdfDocument = pdf::Document();
    context_.pdfObjDocument = pdf::ObjDocument();
  }

  void CloseProgressWindow() {
    if (!progressWindowOpen_) return;
    CallMethod(ProgressSink(context_), addin::progress::Close);
    progressWindowOpen_ = false;
  }

  /// The end of every path: the progress window closed, the document put back (a never-saved
  /// one is left open, as it could not be reopened) and the tables' HTML removed.
  void Finish(bool reopen) {
    CloseProgressWindow();
    if (!newDocument_) {
      const com::Ptr<com::IDispatch> document = ReopenDocumentWithMacrosDisabled(viewState_, reopen);
      if (document.Get() != g_spActiveDocument.Get()) g_spActiveDocument = document;
    }
    if (!g_strTablesHtmlPath.empty()) DeleteFileIfExists(g_strTablesHtmlPath);
  }

  CConversionContext& context_;
  com::IDispatch* wordApp_;
  bool newDocument_;
  DocumentViewState viewState_;
  EngineOptionsBlock options_;
  EngineOutcome outcome_;
  bool progressWindowOpen_ = false;
};

}  // namespace

int32_t ConvertWithEngine(com::IDispatch* wordApp, bool newDocument) {
  InstallEngineLoader();
  if (EnsureHostLibraryLoaded(g_HostLibraryLoaderState, true) == 0) {
    g_nLastError = last_error::EngineMissing;
    return g_nLastError;
  }
  EngineConversion conversion(wordApp, newDocument);
  conversion.Run();
  return g_nLastError;
}

}  // namespace vlmx
