#include "module/workflow/conversion_run.h"

#include "module/include/last_error.h"
#include "module/include/request_globals.h"
#include "module/logging/module_logger.h"
#include "module/logging/registry.h"
#include "module/workflow/addin_objects.h"
#include "module/workflow/create_pdf_file.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/file_paths.h"
#include "module/workflow/performance_log.h"
#include "module/workflow/saved_word_settings.h"
#include "module/workflow/step_log.h"
#include "platform/addin/progress.h"
#include "platform/win/clock.h"
#include "platform/win/registry.h"

namespace vlmx {

namespace {

constexpr char16_t kPrinterJobControlKey[] =
    u"Software\\Orvel\\Pendrix Kalvester\\PrinterJobControl\\WINWORD.EXE";

uint32_t TickCount() { return static_cast<uint32_t>(win::GetTickCount64()); }

int32_t OpenDocumentCount() {
  const com::Dispatch documents(com::Dispatch(g_spWordApp).Get<com::Ptr<com::IDispatch>>(u"Documents"));
  return documents.Get<int32_t>(u"Count");
}

// The status dialog learns that the conversion failed and is released.
void StopStatusDialog() {
  if (!g_spAddinStatusDialog) return;
  PutProperty(g_spAddinStatusDialog.Get(), addin::progress::Cancelled, true);
  CallMethod(g_spAddinStatusDialog.Get(), addin::progress::Abort);
  CallMethod(g_spAddinStatusDialog.Get(), addin::progress::Close);
  g_spAddinStatusDialog.Reset();
}

void RecoverAfterFailure() {
  LogStepLine(u"VBA::ConvertToPDFEx:Convert to PDF workflow Failed.");
  // Whatever went wrong, a failure is never reported as success.
  if (g_nLastError == last_error::Success) g_nLastError = last_error::Failure;
  try {
    com::Dispatch(g_spWordApp).Put(u"ScreenUpdating", true);
    StopStatusDialog();
    g_bRestoreByReopen = true;
    RestoreDocState(true);
  } catch (const std::exception&) {
    LogStepLine(u"VBA::ConvertToPDFEx:Recovery after the failure Failed.");
  }
  if (g_bDllInitialized) ShutdownVellumixDLL();
}

void RunDriver() {
  DeleteKeyRecursively(win::HKEY_CURRENT_USER, kPrinterJobControlKey);
  if (g_bDllInitialized) {
    LogStepLine(
        u"VBA::PrintingEntryWithNoOptionsDlg:Initialization of VLMXWord was successful, now ready to start "
        u"CreatePDFFile workflow.");
    CreatePDFFile();
  }
  ShutdownVellumixDLL();
}

void CheckCallerOutput() {
  if (!g_bCallerSuppliedOutput || g_nLastError != last_error::Success) return;
  if (g_strFinalPdfPath.empty()) {
    LogStepLine(
        u"VBA::ConvertToPDFEx:Convert to PDF workflow errormsg: finalPDFFileName <=0.. errorcode: -1");
    g_nLastError = last_error::Failure;
  } else if (!FileExists(g_strFinalPdfPath)) {
    g_nLastError = last_error::Failure;
  }
}

}  // namespace

ConversionBusyGuard::ConversionBusyGuard() { g_nConversionBusy = 1; }

ConversionBusyGuard::~ConversionBusyGuard() { g_nConversionBusy = 0; }

int32_t ConvertToPDFEx() {
  LogStepLine(u"VBA::ConvertToPDFEx:Started Convert to PDF workflow...");
  const uint32_t start = TickCount();
  if (g_nConversionBusy != 0) return last_error::Failure;
  g_nLastError = last_error::Success;
  if (OpenDocumentCount() == 0) return last_error::Failure;
  {
    ConversionBusyGuard busy;
    try {
      if (!g_bDllInitialized) {
        LogStepLine(u"VBA::ConvertToPDFEx:Initialization of VLMXWord Failed.");
        InitEverything(true);
      }
      RunDriver();
    } catch (const std::exception&) {
      RecoverAfterFailure();
    }
  }
  CheckCallerOutput();
  WritePerformanceTotals(start);
  LogStepLine(u"VBA::ConvertToPDFEx:Convert to PDF workflow Completed.");
  ReleaseModuleLogger();
  return g_nLastError;
}

}  // namespace vlmx
