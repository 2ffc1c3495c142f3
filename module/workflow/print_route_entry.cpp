#include "module/workflow/print_route_entry.h"

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/exports.h"
#include "module/include/host_library_loader.h"
#include "module/include/last_error.h"
#include "module/include/request_globals.h"
#include "module/marking/print_preparation.h"
#include "module/workflow/progress_report.h"
#include "module/workflow/read_settings.h"
#include "platform/addin/progress.h"
#include "platform/addin/settings.h"
#include "platform/addin/strings.h"
#include "platform/word/application.h"
#include "platform/word/document.h"

namespace vlmx {
namespace {

/// The interface `I` of a handed-over object; E_POINTER for none or one without it.
template <typename I>
com::Ptr<I> Require(com::IUnknown* object, const char* what) {
  com::Ptr<I> face = com::Ptr<com::IUnknown>(object).TryAs<I>();
  if (!face) throw com::Error(com::E_POINTER, what);
  return face;
}

/// Word and the document the add-in prints: Word's active document.
void KeepWord(CConversionContext& context, com::IDispatch* wordApp) {
  context.wordApp = Require<word::IApplication>(wordApp, "no Word application");
  g_spWordApp = context.wordApp;
  context.wordDocument = com::Ptr<com::IDispatch>(word::Application(context.wordApp).ActiveDocument().Raw());
  g_spActiveDocument = context.wordDocument;
}

}  // namespace

void UseAppPointer(com::IDispatch* wordApp, com::IUnknown* progress, com::IUnknown* strings,
                   com::IUnknown* settings) {
  // A cancel of an earlier request must not make this one save nothing.
  g_nLastError = last_error::Success;
  DeleteConversionContext();
  g_pConversionContext = new CConversionContext();
  CConversionContext& context = *g_pConversionContext;
  KeepWord(context, wordApp);
  context.progressSink = Require<addin::IAddinProgress>(progress, "no add-in progress object");
  context.addinStrings = Require<addin::IAddinStrings>(strings, "no add-in strings");
  g_spAddinSettings = Require<addin::IAddinSettings>(settings, "no add-in settings");
  ReadSettingsFromAddin(context.settings, g_spAddinSettings.Get());
  if (!ReportProgressToAddin(1, 0.0f, u"", context.progressSink.Get(), context.settings.progressFlag != 0,
                             context.resetProgress))
    return;
  DeleteConversionContext();
  g_nLastError = last_error::Cancelled;
}

}  // namespace vlmx

// The route's exports return nothing: a failure shows only in g_nLastError.
VLMX_EXPORT void VellumixUseAppPointer(com::IDispatch* wordApp, com::IUnknown* progress,
                                       com::IUnknown* strings, com::IUnknown* settings) {
  try {
    vlmx::UseAppPointer(wordApp, progress, strings, settings);
  } catch (...) {
    vlmx::SwallowCurrent(vlmx::ErrorKinds::Any, "VellumixUseAppPointer");
    vlmx::g_nLastError = vlmx::last_error::Failure;
  }
}

VLMX_EXPORT void VellumixPrepareBeforeFirstPrint() {
  try {
    vlmx::EnsureHostLibraryLoaded(vlmx::g_HostLibraryLoaderState, false);
    // Without a request (none started, or a cancel ended it) there is no document to mark.
    if (vlmx::g_pConversionContext == nullptr) return;
    vlmx::PrepareDocumentBeforePrint(*vlmx::g_pConversionContext);
  } catch (...) {
    vlmx::SwallowCurrent(vlmx::ErrorKinds::Any, "VellumixPrepareBeforeFirstPrint");
    if (vlmx::g_nLastError == vlmx::last_error::Success) vlmx::g_nLastError = vlmx::last_error::Failure;
  }
}

VLMX_EXPORT void VellumixInternalDriver() {}
