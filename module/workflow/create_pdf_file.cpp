#include "module/workflow/create_pdf_file.h"

#include "module/include/conversion_context.h"
#include "module/include/last_error.h"
#include "module/include/request_access.h"
#include "module/include/request_globals.h"
#include "module/workflow/addin_messages.h"
#include "module/workflow/addin_objects.h"
#include "module/workflow/app_language.h"
#include "module/workflow/convert_with_engine.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/driver_questions.h"
#include "module/workflow/output_file_name.h"
#include "module/workflow/print_road_preparation.h"
#include "module/workflow/read_settings.h"
#include "module/workflow/saved_word_settings.h"
#include "module/workflow/step_log.h"
#include "module/workflow/three_d_control_check.h"
#include "platform/addin/message_box.h"

namespace vlmx {

namespace s = addin::settings;
namespace mb = addin::message_box;

namespace {

constexpr int32_t kFirstWordWithEngine = 12;
constexpr int32_t kWordXmlFormat = 12;
constexpr int32_t kRepairMessageSelector = 1;

com::IDispatch* Settings() { return g_spAddinSettings.Get(); }

bool Silent() { return GetSetting(Settings(), s::Silent); }

bool EnsureAddinObjects() {
  if (g_bDllInitialized) return true;
  LogStepLine(u"VBA::CreatePDFFile:Initialization of VLMXWord Failed and Retry Initilization.");
  InitEverything(true);
  if (g_bDllInitialized) return true;
  LogStepLine(u"VBA::CreatePDFFile:Initialization of VLMXWord Failed and Run installer in repair mode..");
  RepairAddinInstallation();
  return false;
}

bool PrinterCheckPasses() {
  const std::u16string text = GetSetting(Settings(), s::PrinterCheckText);
  if (CallMethod<bool>(g_spAddinPrinterObject.Get(), addin::printer::Check, text)) return true;
  if (!Silent()) {
    const bool repair = CallMethod<int32_t>(Settings(), s::PrinterCheckMessage) == kRepairMessageSelector;
    ShowAddinMessage(0,
                     repair ? addin::strings::PrinterCheckFailedRepair : addin::strings::PrinterCheckFailed,
                     mb::Ok | mb::IconWarning);
  }
  return false;
}

com::Ptr<com::IDispatch> RequestedDocument(const com::Dispatch& documents) {
  if (g_bstrRequestedDocName.Empty()) return nullptr;
  LogStepLine(u"VBA::CreatePDFFile:Getting the Active Doc Reference.");
  try {
    return documents.Get<com::Ptr<com::IDispatch>>(u"Item", g_bstrRequestedDocName.Str());
  } catch (const com::Error&) {
    LogStepLine(u"VBA::CreatePDFFile:Getting the Active Doc Reference Failed.");
    return nullptr;
  }
}

/// What a restore after a failure may do with the document: reopen it only when its file holds
/// what the user had, and write back only settings this request recorded.
void RecordDocumentStartState() {
  g_SavedWordSettings.Forget();
  const com::Dispatch document(g_spActiveDocument);
  g_bDocumentSavedAtStart = document.Get<bool>(u"Saved") && !document.Get<std::u16string>(u"Path").empty();
}

bool ChooseActiveDocument() {
  SnapshotTaggingSetting();
  g_bRestoreByReopen = false;
  g_bStopConversion = false;
  const com::Dispatch word(g_spWordApp);
  const com::Dispatch documents(word.Get<com::Ptr<com::IDispatch>>(u"Documents"));
  if (documents.Get<int32_t>(u"Count") == 0) {
    LogStepLine(u"VBA::CreatePDFFile:There is no Active Doc.");
    return false;
  }
  g_spActiveDocument.Reset();
  g_spActiveDocument = RequestedDocument(documents);
  if (!g_spActiveDocument) g_spActiveDocument = word.Get<com::Ptr<com::IDispatch>>(u"ActiveDocument");
  RecordDocumentStartState();
  return true;
}

void RecordDocumentFacts() {
  const com::Dispatch document(g_spActiveDocument);
  g_bDocumentReadOnly = false;
  g_bPasswordXmlDocument = false;
  if (RequestContext().settings.wordMajorVersion >= kFirstWordWithEngine &&
      document.Get<int32_t>(u"SaveFormat") == kWordXmlFormat) {
    g_bDocumentReadOnly = document.Get<bool>(u"WriteReserved") || document.Get<bool>(u"ReadOnly");
    g_bPasswordXmlDocument = document.Get<bool>(u"HasPassword");
  }
  g_bEmbedTrueTypeFonts = false;
  LogStepLine(u"VBA::CreatePDFFile:Current Active Doc Font is Office Font.");
  try {
    g_bEmbedTrueTypeFonts = document.Get<bool>(u"EmbedTrueTypeFonts");
  } catch (const com::Error&) {
    LogStepLine(u"VBA::CreatePDFFile:Current Active Doc Font is Not Office Font.");
  }
  int32_t answeredFalse = 0;  // whether a control refused the check; nothing here needs it
  RequestContext().has3DControl = DocumentHas3DControl(&answeredFalse) != 0;
}

// The settings are read again now that the output path is known; the caller's option 85
// survives the re-read.
bool DecideOutputPath() {
  RequestContext().pdfPath = GetFinalPDFFileName(true);
  if (g_strFinalPdfPath.empty()) {
    g_bStopConversion = true;
    return false;
  }
  const int32_t optionsFlag85 = RequestContext().settings.optionsFlag85;
  const bool has3DControl = RequestContext().has3DControl;
  ReadSettingsFromAddin(RequestContext().settings, Settings());
  RequestContext().settings.optionsFlag85 = optionsFlag85;
  RequestContext().has3DControl = has3DControl;
  SnapshotTaggingSetting();
  return true;
}

bool TakesEngineRoad() {
  return GetSetting(Settings(), s::EngineRoute) != 0 &&
         RequestContext().settings.wordMajorVersion >= kFirstWordWithEngine;
}

void TakeEngineRoad(bool newDocument) {
  if (!RecordDynamicViewReasons()) return;
  if (RequestContext().settings.markingMode == 2 && !CheckSelection()) return StopWithoutPdf();
  ConvertWithEngine(g_spWordApp.Get(), newDocument);
  LogStepLine(u"VBA::CreatePDFFile:Successfully Got EMF.");
  DeleteConversionContext();
  ShutdownVellumixDLL();
}

// The print road: Word is made ready for the add-in's print, and the context stays for the
// route's later exports. A stop puts Word's state back, as the state save changed it.
void TakePrinterRoad() {
  if (PreparePrintRoad(RequestContext())) return;
  g_bRestoreByReopen = true;
  RestoreDocState(true);
  StopWithoutPdf();
}

// The common error exit. The document was not changed by this request before any question, so
// there is nothing of it to put back here.
void ErrorExit() {
  g_bRestoreByReopen = true;
  StopWithoutPdf();
}

}  // namespace

void StopWithoutPdf() {
  if (g_bCallerSuppliedOutput && g_nLastError == last_error::Success) g_nLastError = last_error::Failure;
}

void CreatePDFFile() {
  LogStepLine(u"VBA::CreatePDFFile:Creation Of PDF Started...");
  const com::Dispatch word(g_spWordApp);
  const com::Ptr<com::IDispatch> window = word.Get<com::Ptr<com::IDispatch>>(u"ActiveWindow");
  if (!window) throw com::Error(com::E_POINTER, "Word has no active window");
  if (!EnsureAddinObjects()) return ErrorExit();
  if (!PrinterCheckPasses()) return ErrorExit();
  if (!ChooseActiveDocument()) return ErrorExit();
  RecordDocumentFacts();
  const SaveOutcome saved = AskSaveQuestions(com::Dispatch(g_spActiveDocument).Get<std::u16string>(u"Path"));
  if (!saved.goOn) return StopWithoutPdf();
  if (!DecideOutputPath()) return StopWithoutPdf();
  if (!PassesFipsCheck()) return;
  if (RequestContext().settings.markingMode == 2) RecordSelectionPages();
  if (TakesEngineRoad()) return TakeEngineRoad(saved.newDocument);
  TakePrinterRoad();
}

}  // namespace vlmx
