/*
 * Reaches the request's Word document through the global conversion context, to clear its undo
 * list or to get its selection.
 */
#include "module/structmodel/word_request.h"

#include "module/include/conversion_context.h"
#include "module/marking/doc_prep_context.h"
#include "platform/com/error.h"
#include "platform/word/document.h"
#include "platform/word/selection.h"
#include "platform/word/window.h"

namespace vlmx {

namespace {

/// Word 2000, the first version whose long walks need the undo list cleared.
constexpr int32_t kWord2000 = 9;

word::Document RequestDocument() {
  // Both pointers are tested before use, so a missing one surfaces as a com::Error.
  if (g_pConversionContext == nullptr || !g_pConversionContext->docPrep)
    throw com::Error(com::E_POINTER, "no document-preparation context");
  return word::Document(g_pConversionContext->docPrep->document);
}

}  // namespace

void ClearUndoOnWord9AndLater() {
  // The null test must come first, because the version is read from the context.
  if (g_pConversionContext == nullptr || g_pConversionContext->settings.wordMajorVersion < kWord2000) return;
  RequestDocument().UndoClear();
}

word::Selection RequestDocumentSelection() { return RequestDocument().ActiveWindow().Selection(); }

}  // namespace vlmx
