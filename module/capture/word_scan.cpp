/*
 * Fills the tagging context from the open Word document over COM and reports the outcome as one
 * HRESULT. The collections are cached first, because later steps take them from the context
 * instead of asking Word again. Text boxes follow when their flag is on, and the remaining steps
 * run only while the dynamic view is built. A missing object becomes a com::Error in Required, and
 * ScanWordDocument turns what escapes into E_FAIL.
 */
#include "module/capture/word_scan.h"

#include "module/capture/bookmark_positions.h"
#include "module/capture/character_counts.h"
#include "module/capture/cross_references.h"
#include "module/capture/header_footer_figures.h"
#include "module/capture/scan_result.h"
#include "module/capture/shape_identifiers.h"
#include "module/include/conversion_context.h"
#include "module/logging/feature_flags.h"
#include "module/tagging/tagging_context.h"
#include "platform/word/document.h"
#include "platform/word/paragraphs.h"
#include "platform/word/selection.h"
#include "platform/word/tables.h"
#include "platform/word/window.h"

namespace vlmx {

namespace {

bool IsShapeCollectionOn() {
  static CachedFeatureFlag flag{flags::Feature4287242};
  return flag.Enabled();
}

bool IsStructuredDestinationOn() {
  static CachedFeatureFlag flag{flags::EnableStructuredDestination};
  return flag.Enabled();
}

// Throws E_POINTER with the member's name for a null object, so a chain of property reads stops at
// the missing link and not at a later call.
com::Dispatch Required(com::Dispatch object, std::u16string_view what) {
  if (!object) throw com::Error(com::E_POINTER, what);
  return object;
}

/// The four collections that the later steps and the rework read from the context.
void CacheWordCollections(TaggingContext& context, const word::Document& document) {
  const word::Window window(Required(document.ActiveWindow(), u"Document.ActiveWindow").Object());
  context.m_selection = Required(window.Selection(), u"Window.Selection");
  context.m_paragraphs = Required(document.Paragraphs(), u"Document.Paragraphs");
  context.m_lists = Required(document.Lists(), u"Document.Lists");
  context.m_tables = Required(document.Tables(), u"Document.Tables");
}

// Without a conversion context the option counts as off.
bool IsWordBookmarksOptionOn() {
  return g_pConversionContext != nullptr && g_pConversionContext->settings.bookmarkOptionIndexed3 != 0;
}

/// The steps that run only while the dynamic view is built; a failing one does not stop the next.
com::HRESULT RunDynamicViewSteps(TaggingContext& context, const HeadingFontSizeSink& headingSizes) {
  com::HRESULT result = com::S_OK;
  if (context.EnableBookmarkStructDest != 0)
    KeepFailure(result, CollectBookmarks(word::Document(context.m_document.Object()),
                                         IsWordBookmarksOptionOn(), context.m_bookmarkPositions));
  if (IsStructuredDestinationOn()) KeepFailure(result, CollectCrossReferences(context));
  KeepFailure(result, CollectHeaderFooterFigures(context));
  // Returns nothing that enters the result: the sizes go to the sink.
  CollectHeadingFontSizes(context, headingSizes);
  KeepFailure(result, FindManualLineBreaks(context));
  KeepFailure(result, FindTabCharacters(context));
  return result;
}

com::HRESULT RunScan(TaggingContext& context, const HeadingFontSizeSink& headingSizes) {
  const word::Document document(Required(context.m_document, u"the tagging context's document").Object());
  CacheWordCollections(context, document);
  com::HRESULT result = com::S_OK;
  if (IsShapeCollectionOn()) {
    // A failure here ends the scan before m_scanStopped is set, so the next call tries the whole
    // scan again. The step's own code is replaced by E_FAIL.
    result = CollectTextBoxes(context);
    if (com::FAILED(result)) return com::E_FAIL;
  }
  // With no dynamic view the steps below have no use, and the mark makes later calls return S_OK
  // at once.
  if (g_pConversionContext == nullptr || !IsDynamicPDFCreationActive(*g_pConversionContext)) {
    context.m_scanStopped = 1;
    return result;
  }
  return RunDynamicViewSteps(context, headingSizes);
}

}  // namespace

com::HRESULT ScanWordDocument(TaggingContext& context, const HeadingFontSizeSink& headingSizes) {
  if (context.m_scanStopped != 0) return com::S_OK;
  return SwallowOr(ErrorKinds::Any, "ScanWordDocument", com::E_FAIL,
                   [&] { return RunScan(context, headingSizes); });
}

}  // namespace vlmx
