// The export that shows the add-in's conversion settings dialog, holding the conversion guard
// while it is open.
#include <string>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/exports.h"
#include "module/include/request_globals.h"
#include "module/workflow/addin_objects.h"
#include "module/workflow/app_language.h"
#include "module/workflow/conversion_run.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/word_tag.h"
#include "platform/addin/word_object.h"

namespace vlmx {

namespace {

constexpr int32_t kDialogDone = 0;
constexpr int32_t kDialogFailed = -1;

bool AddinObjectsMissing() { return !g_spAddinWord; }

void ShowSettingsDialog() {
  if (AddinObjectsMissing()) InitEverything(false);
  if (AddinObjectsMissing()) return;
  SnapshotTaggingSetting();
  CallMethod<bool>(g_spAddinWord.Get(), addin::word_object::SettingsDialog, WordTag(g_spWordApp));
  ShutdownVellumixDLL();
}

// The context of this request; the next request replaces it.
void StartDialogRequest(com::IDispatch* wordApp) {
  com::Ptr<com::IDispatch> word(wordApp);
  if (!word) throw com::Error(com::E_POINTER, "no Word application");
  DeleteConversionContext();
  g_pConversionContext = new CConversionContext();
  g_pConversionContext->wordApp = word;
}

int32_t ShowConversionSettingsDialog(com::IDispatch* wordApp) {
  // A dialog asked for while a conversion runs must leave that conversion's context alone.
  if (g_nConversionBusy != 0) return kDialogDone;
  StartDialogRequest(wordApp);
  const ConversionBusyGuard busy;
  if (!g_bDllInitialized) InitEverything(false);
  ShowSettingsDialog();
  return kDialogDone;
}

}  // namespace

}  // namespace vlmx

VLMX_EXPORT int32_t VellumixShowConversionSettingsDialog(com::IDispatch* wordApp) {
  return vlmx::SwallowOr(vlmx::ErrorKinds::Any, "VellumixShowConversionSettingsDialog", vlmx::kDialogFailed,
                         [wordApp] { return vlmx::ShowConversionSettingsDialog(wordApp); });
}
