/*
 * Carries out what the settings and option flags ask for once the PDF has been saved. At most one
 * of review, signature and opening is chosen, then mailing follows if it is set, then the usage
 * report, and last the document is activated. Most of the work is done by calls on the add-in's
 * Word object, which get the final PDF path from a global. The flows that show their own windows
 * close the progress window first and clear the caller's flag.
 */
#include "module/workflow/follow_up_actions.h"

#include <string>

#include "module/include/conversion_context.h"
#include "module/include/last_error.h"
#include "module/include/request_access.h"
#include "module/include/request_globals.h"
#include "module/logging/registry.h"
#include "module/sharing/instant_link_share.h"
#include "module/sharing/share_log_global.h"
#include "module/workflow/addin_messages.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/dynamic_view_feasibility.h"
#include "module/workflow/engine_settings.h"
#include "module/workflow/file_paths.h"
#include "module/workflow/share_policy.h"
#include "module/workflow/step_log.h"
#include "module/workflow/usage_event.h"
#include "module/workflow/viewer_check.h"
#include "platform/addin/message_box.h"
#include "platform/com/dispatch_client.h"
#include "platform/win/registry.h"

namespace vlmx {

namespace {

namespace s = addin::settings;
namespace es = engine_settings;

constexpr std::u16string_view kTrustKey = u"SOFTWARE\\Orvel\\Orvel Pendrix\\QX\\TrustManager";
constexpr int32_t kProtectedViewText = 2999;
constexpr uint32_t kProtectedViewAlways = 2;
constexpr int32_t kSharedReviewMode = 6;
// The share's owner window: the module has no window of its own to offer here.
constexpr int32_t kShareOwnerWindow = 0;
constexpr char16_t kFallbackShareName[] = u"PDF.pdf";

com::IDispatch* AddinWord() {
  // Throwing here spares the callers a null check; a flow that needs the object ends at this point
  // when it is not set.
  if (!g_spAddinWord) throw com::Error(com::E_POINTER, "no add-in Word object");
  return g_spAddinWord.Get();
}

void CloseProgressWindow(const CConversionContext& context, bool* progressWindowOpen) {
  // Without a sink there is no window to close, and the caller's flag keeps its value. A null flag
  // pointer is allowed.
  if (!context.progressSink) return;
  CallMethod(context.progressSink.Get(), addin::progress::Close);
  if (progressWindowOpen != nullptr) *progressWindowOpen = false;
}

com::Bstr OutputPath() { return com::Bstr(g_strFinalPdfPath); }

void SendForReview(const CConversionContext& context, bool* progressWindowOpen) {
  LogStepLine(u"VBA::PostProcessEMFPDDoc:Send For Review workflow has started.");
  CloseProgressWindow(context, progressWindowOpen);
  int32_t out = 0;
  // With sharing enabled a different method is called, which takes the review mode as an extra
  // argument. The value returned through `out` is not used in either case.
  if (IsShareEnabled()) {
    LogShareStart(u"SEND_TO_PENDRIX");
    CallMethod<bool>(AddinWord(), es::SendForReviewShared, OutputPath(), com::Ref(out), kSharedReviewMode);
  } else
    CallMethod<bool>(AddinWord(), es::SendForReview, OutputPath(), com::Ref(out));
  LogStepLine(u"VBA::PostProcessEMFPDDoc:Send For Review workflow has Ended.");
}

void SendForSignature(const CConversionContext& context, bool* progressWindowOpen) {
  LogStepLine(u"VBA::PostProcessEMFPDDoc:Send For Sign workflow has started.");
  CloseProgressWindow(context, progressWindowOpen);
  int32_t out = 0;
  CallMethod<bool>(AddinWord(), es::SendForSignature, OutputPath(), com::Ref(out));
  LogStepLine(u"VBA::PostProcessEMFPDDoc:Send For Sign workflow has Ended.");
}

bool ProtectedViewAlways() {
  CRegistry registry;
  // The starting values match the defaults passed below: enhanced security counts as on and
  // protected view as off. Without registry entries the answer is therefore false; it takes a
  // nonzero first value and a second value of 2 to make it true.
  uint32_t enhanced = 1;
  uint32_t protectedView = 0;
  registry.GetDWORDValue(win::HKEY_CURRENT_USER, kTrustKey, u"bEnhancedSecurityStandalone", &enhanced, 1);
  registry.GetDWORDValue(win::HKEY_CURRENT_USER, kTrustKey, u"iProtectedView", &protectedView, 0);
  return enhanced != 0 && protectedView == kProtectedViewAlways;
}

void OpenPdf(const CConversionContext& context) {
  // Without text from the caller the plain open call is enough. The protected view notice is shown
  // only on the path that passes text along, and before the PDF is opened.
  if (context.callerSendText.empty()) {
    CallMethod<bool>(AddinWord(), es::OpenPdf, OutputPath(), int32_t{0});
    return;
  }
  if (ProtectedViewAlways()) ShowAddinMessage(0, kProtectedViewText, addin::message_box::IconInformation);
  CallMethod<bool>(AddinWord(), es::OpenPdfWithText, OutputPath(), com::Bstr(context.callerSendText),
                   int32_t{0});
}

void ActivateDocument() {
  if (g_spActiveDocument) com::Dispatch(g_spActiveDocument).Call(u"Activate");
}

void ReviewSignOrOpen(const CConversionContext& context, bool* progressWindowOpen) {
  // The order of the tests sets the priority: review, then signature, then opening. A pending mail
  // suppresses the opening but neither of the first two, so a review can be followed by a mail. If
  // nothing is chosen, the document is activated unless the dialog record setting is on.
  const bool sendByMail = GetSetting(AddinSettings(), s::ShareFlow);
  if (g_bReviewFlowByOptions) return SendForReview(context, progressWindowOpen);
  if (g_bSignFlowByOptions) return SendForSignature(context, progressWindowOpen);
  if (GetSetting(AddinSettings(), s::OpenAfterConversion) && !sendByMail && IsPdfViewerRegistered())
    return OpenPdf(context);
  if (!GetSetting(AddinSettings(), s::DialogRecord)) ActivateDocument();
}

void SendByClassicMail() { CallMethod<bool>(AddinWord(), es::SendByMail, OutputPath()); }

// The name under which the PDF is shared: the PDF's own file name. The document's name is no
// guide by now: the table styling's export has saved the document under the export's name.
std::u16string ShareFileName() {
  // Both kinds of slash end a folder: C:\Out\Report.pdf gives Report.pdf. A path without a slash
  // is used whole, and an empty path or one ending in a slash gives the fallback name.
  const size_t folderEnd = g_strFinalPdfPath.find_last_of(u"\\/");
  const std::u16string name =
      folderEnd == std::u16string::npos ? g_strFinalPdfPath : g_strFinalPdfPath.substr(folderEnd + 1);
  return name.empty() ? kFallbackShareName : name;
}

void ShareByMail(const CConversionContext& context, bool* progressWindowOpen) {
  LogShareStart(u"SendViaEmailStart");
  CloseProgressWindow(context, progressWindowOpen);
  // When the share call returns false, the PDF goes out by classic mail instead, so the user's
  // request is still served.
  if (!ShareConvertedPdf(kShareOwnerWindow, ShareFileName(), g_strFinalPdfPath,
                         context.settings.optionsFlag85))
    SendByClassicMail();
}

void SendByMail(const CConversionContext& context, bool* progressWindowOpen) {
  LogStepLine(u"VBA::PostProcessEMFPDDoc:Send Via Mail workflow has started.");
  if (IsShareEnabled())
    ShareByMail(context, progressWindowOpen);
  else
    SendByClassicMail();
  LogStepLine(u"VBA::PostProcessEMFPDDoc:Send Via Mail workflow has ended.");
}

void LogShareStartEvents() {
  if (!IsShareEnabled()) return;
  // Only one event is logged: with both review and mail set, the review event wins, although both
  // flows run.
  if (g_bReviewFlowByOptions)
    LogShareStart(u"ConversionCompleteSendForReview");
  else if (GetSetting(AddinSettings(), s::ShareFlow))
    LogShareStart(u"ConversionCompleteSendViaEmail");
}

void SendUsageReport(CConversionContext& context) {
  // The report needs both the setting and an event object; without either of them no counts are
  // collected.
  if (context.settings.collectUsageEvents == 0 || !context.usageEvent) return;
  // The counts are collected before the report call reads the counters, so the order of these two
  // steps matters.
  CollectUsageDocumentCounts();
  CUsageEvent& usage = *context.usageEvent;
  usage.SendConversionReport(usage.GetResultCode(), usage.GetReportText(), usage.GetReportFilePath(),
                             static_cast<uint32_t>(context.pageCount), &usage.GetCounters(),
                             context.dynamicViewFailed ? 1u : 0u, context.dynamicViewFailureReason);
}

}  // namespace

void RunFollowUpActions(CConversionContext& context, bool* progressWindowOpen) {
  // The abort goes to the progress sink only in a conversion that is not silent, that wanted the
  // dynamic view and failed to make it. The follow-up actions run all the same.
  if (context.settings.silent == 0 && context.dynamicViewFailed && context.settings.dynamicViewOff == 0 &&
      context.progressSink)
    CallMethod(context.progressSink.Get(), addin::progress::Abort);
  LogShareStartEvents();
  ReviewSignOrOpen(context, progressWindowOpen);
  if (GetSetting(AddinSettings(), s::ShareFlow)) SendByMail(context, progressWindowOpen);
  SendUsageReport(context);
  // This activation does not depend on the flows above, so the document is brought forward even
  // after a PDF was opened or sent.
  ActivateDocument();
  LogStepLine(u"VBA::PostProcessEMFPDDoc:Post Processing of EMFPDDoc has Completed...");
}

}  // namespace vlmx
