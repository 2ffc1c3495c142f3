#include "module/workflow/addin_objects.h"

#include "module/include/conversion_context.h"
#include "module/include/request_access.h"
#include "module/include/request_globals.h"
#include "module/workflow/app_language.h"
#include "module/workflow/converter_install_path.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/read_settings.h"
#include "module/workflow/step_log.h"
#include "module/workflow/word_tag.h"
#include "platform/addin/prog_ids.h"
#include "platform/com/class_factory.h"
#include "platform/win/module_table.h"

namespace vlmx {

namespace {

template <typename T>
com::Ptr<T> Create(std::u16string_view progId) {
  return com::CreateInstance<T>(progId);
}

void CreateChildObjects() {
  namespace w = addin::word_object;
  namespace s = addin::settings;
  g_spAddinSettings = CallForObject<addin::IAddinSettings>(g_spAddinWord.Get(), w::SettingsObject);
  g_spAddinPrinterObject = CallForObject<addin::IAddinPrinter>(g_spAddinWord.Get(), w::PrinterObject);
  g_spAddinStrings = CallForObject<addin::IAddinStrings>(g_spAddinWord.Get(), w::StringsObject);
  g_spAddinChildObject2 = CallForObject<addin::IAddinChildObject2>(g_spAddinWord.Get(), w::ChildObject2);
  g_spAddinStyleOptions = CallForObject<addin::IAddinStyleOptions>(g_spAddinSettings.Get(), s::StyleOptions);
  g_spAddinCommentOptions =
      CallForObject<addin::IAddinCommentOptions>(g_spAddinSettings.Get(), s::CommentOptions);
}

// The status dialog is optional here: InitEverything notices its absence.
void CreateStatusDialog() {
  try {
    g_spAddinStatusDialog = Create<addin::IAddinProgress>(addin::kStatusDialogProgId);
  } catch (const com::Error&) {
    g_spAddinStatusDialog.Reset();
  }
}

void HandObjectsToContext(CConversionContext& context) {
  if (!g_spAddinStatusDialog || !g_spAddinStrings) throw com::Error(com::E_POINTER, "add-in object missing");
  context.progressSink = g_spAddinStatusDialog;
  context.addinStrings = g_spAddinStrings;
  ReadSettingsFromAddin(context.settings, g_spAddinSettings.Get());
}

}  // namespace

bool InitializeVellumixDLL() {
  LogStepLine(u"VBA::InitializeVellumixDLL:Initialization of Vellumix DLL started...");
  try {
    g_spWordApp = RequestContext().wordApp;
    const std::u16string tag = WordTag(g_spWordApp);
    g_spAddinApplicationInfo = Create<addin::IAddinApplicationInfo>(addin::kApplicationInfoProgId);
    CallMethod(g_spAddinApplicationInfo.Get(), addin::application_info::SetWordTag, tag);
    g_spAddinWord = Create<addin::IAddinWord>(addin::kWordProgId);
    CreateChildObjects();
    CreateStatusDialog();
    CallMethod(g_spAddinWord.Get(), addin::word_object::SetupComplete);
  } catch (const com::Error&) {
    LogStepLine(u"VBA::InitializeVellumixDLL:Initialization of Vellumix DLL Failed.");
    return false;
  }
  LogStepLine(u"VBA::InitializeVellumixDLL:Initialization of Vellumix DLL Successfully Completed.");
  return true;
}

void InitEverything(bool withContext) {
  LogStepLine(u"VBA::InitEverything:Initialization Started...");
  g_bDllInitialized = false;
  g_bVellumixDllReady = InitializeVellumixDLL();
  if (!g_bVellumixDllReady) {
    LogStepLine(
        u"VBA::InitEverything:Initialization of VellumixDLL failed and start Installer in repair mode.");
    RepairAddinInstallation();
    return;
  }
  g_bDllInitialized = true;
  if (withContext) {
    HandObjectsToContext(RequestContext());
  }
  SetAppLanguage();
  LogStepLine(u"VBA::InitEverything:Initialization Successfully Completed.");
}

void ShutdownVellumixDLL() {
  LogStepLine(u"VBA::ShutdownVellumixDLL:Release pointers of Vellumix DLL's.");
  g_spAddinStyleOptions.Reset();
  g_spAddinCommentOptions.Reset();
  g_spAddinPrinterObject.Reset();
  g_spAddinStrings.Reset();
  g_spAddinChildObject2.Reset();
  g_spAddinSettings.Reset();
  g_spAddinWord.Reset();
  g_spAddinStatusDialog.Reset();
  g_spAddinApplicationInfo.Reset();
  g_bDllInitialized = false;
}

bool RepairAddinInstallation() {
  const win::HMODULE library =
      FindOrLoadConverterSibling(addin::kAddinLibrary, addin::kAddinLibraryFromConverter);
  if (library == nullptr) return false;
  const win::FARPROC repair = win::GetProcAddress(library, addin::kRepairExport);
  if (repair == nullptr) return false;
  return win::ProcAs<addin::RepairFn>(repair)() != 0;
}

}  // namespace vlmx
