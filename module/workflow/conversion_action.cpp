#include "module/workflow/conversion_action.h"

#include "module/include/conversion_context.h"
#include "module/include/request_access.h"
#include "module/include/request_globals.h"
#include "module/mailmerge/merge_globals.h"
#include "module/workflow/conversion_options.h"
#include "module/workflow/copy_settings_to_addin.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/file_paths.h"
#include "module/workflow/read_settings.h"
#include "module/workflow/share_policy.h"
#include "platform/addin/progress.h"
#include "platform/com/safearray.h"

namespace vlmx {

namespace s = addin::settings;
namespace o = addin::options;
namespace ca = conversion_action;

namespace {

constexpr int32_t kMarkingByPageRange = 3;

com::IDispatch* Settings() { return g_spAddinSettings.Get(); }

void SetFlows(bool review, bool sign) {
  g_bReviewFlowByOptions = review;
  g_bSignFlowByOptions = sign;
  g_bCallerSuppliedOutput = false;
}

// What the interactive actions share: no record, the add-in's dialogs, progress on.
void PrepareInteractive(bool share) {
  PutSetting(Settings(), s::ShareFlow, share);
  PutSetting(Settings(), s::DialogRecord, false);
  g_bResetProgress = false;
  RequestContext().resetProgress = false;
  PutSetting(Settings(), s::Silent, false);
  PutSetting(Settings(), s::ProgressFlag, true);
  RequestContext().settings.dialogRecord = 0;
  RequestContext().settings.progressFlag = 1;
}

bool PageRangeHasTwoPages() {
  com::Variant range;
  CallMethod(Settings(), s::GetPageRange, com::Ref(range));
  if (range.Type() != (com::VT_ARRAY | com::VT_I4) || range.parray == nullptr) return false;
  int32_t lower = 0;
  int32_t upper = -1;
  com::SafeArrayGetLBound(range.parray, 1, &lower);
  com::SafeArrayGetUBound(range.parray, 1, &upper);
  return upper - lower + 1 == 2;
}

int32_t ApplyCallerOutput(addin::IConversionOptions& options) {
  CConversionContext& context = RequestContext();
  const int32_t copied = CopySettingsToAddin(Settings(), &options);
  if (copied != 0) return copied;
  if (PageRangeHasTwoPages()) PutSetting(Settings(), s::MarkingMode, kMarkingByPageRange);
  g_bCallerSuppliedOutput = true;
  g_strFinalPdfPath = GetSetting(Settings(), s::OutputPath);
  g_bstrRequestedDocName = com::Bstr(ReadOption(options, o::DocumentName));
  g_bReviewFlowByOptions = ReadOption(options, o::ReviewFlow);
  g_bSignFlowByOptions = ReadOption(options, o::SignFlow);
  PutSetting(Settings(), s::Setting0x49, false);
  context.callerSendText = ReadOption(options, o::SendText);
  ReadSettingsFromAddin(context.settings, Settings());
  context.settings.dialogRecord = 1;
  context.settings.optionsFlag85 = ReadOption(options, o::CallerFlag85) ? -1 : 0;
  context.resetProgress = false;
  g_bResetProgress = false;
  context.outputInTempFolder = IsPathInTempFolder(g_strFinalPdfPath);
  return 0;
}

// A merged record reports its progress, and finds its cancel, in the merge's own status dialog,
// not in the one the add-in opened for the request.
void ReportProgressToMergeDialog(CConversionContext& context) {
  if (!g_spMailMergeStatusDlg) return;
  com::Ptr<addin::IAddinProgress> dialog = g_spMailMergeStatusDlg.TryAs<addin::IAddinProgress>();
  if (dialog && dialog.Get() != context.progressSink.Get()) context.progressSink = dialog;
}

int32_t ApplyMailMergeRecord(addin::IConversionOptions& options) {
  CConversionContext& context = RequestContext();
  const int32_t copied = CopySettingsToAddin(Settings(), &options);
  if (copied != 0) return copied;
  g_bResetProgress = true;
  context.resetProgress = true;
  g_bCallerSuppliedOutput = true;
  g_strFinalPdfPath = GetSetting(Settings(), s::OutputPath);
  g_bReviewFlowByOptions = false;
  g_bSignFlowByOptions = false;
  PutSetting(Settings(), s::Setting0x49, false);
  ReadSettingsFromAddin(context.settings, Settings());
  context.settings.dialogRecord = 1;
  context.settings.comments = 0;
  PutSetting(Settings(), s::Comments, false);
  PutSetting(Settings(), s::EngineRoute, 1);
  ReportProgressToMergeDialog(context);
  return 0;
}

void ApplyShare(addin::IConversionOptions& options) {
  CConversionContext& context = RequestContext();
  SetFlows(false, false);
  PrepareInteractive(true);
  const bool callerFlag = ReadOption(options, o::CallerFlag85);
  context.settings.optionsFlag85 = callerFlag ? -1 : 0;
  context.settings.silent = callerFlag ? -1 : 0;
  if (IsShareEnabled()) context.shareRequested = true;
  PutSetting(Settings(), s::Silent, callerFlag);
}

void ApplyFlow(addin::IConversionOptions& options, bool review, bool sign) {
  CConversionContext& context = RequestContext();
  SetFlows(review, sign);
  PrepareInteractive(false);
  context.settings.silent = 0;
  context.settings.optionsFlag85 = ReadOption(options, o::CallerFlag85) ? -1 : 0;
  if (review && IsShareEnabled()) context.shareRequested = true;
}

void ApplySend(addin::IConversionOptions& options) {
  SetFlows(false, false);
  PrepareInteractive(false);
  PutSetting(Settings(), s::Setting0x8e, true);
  RequestContext().callerSendText = ReadOption(options, o::SendText);
  RequestContext().settings.silent = 0;
}

void ApplyPlain() {
  SetFlows(false, false);
  PrepareInteractive(false);
  RequestContext().settings.silent = 0;
}

}  // namespace

int32_t ApplyConversionAction(int32_t action, addin::IConversionOptions& options) {
  switch (action) {
    case ca::CallerOutput:
      return ApplyCallerOutput(options);
    case ca::MailMergeRecord:
      return ApplyMailMergeRecord(options);
    case ca::Share:
      ApplyShare(options);
      return 0;
    case ca::Review:
      ApplyFlow(options, true, false);
      return 0;
    case ca::Sign:
      ApplyFlow(options, false, true);
      return 0;
    case ca::Send:
      ApplySend(options);
      return 0;
    default:
      ApplyPlain();
      return 0;
  }
}

}  // namespace vlmx
