// The conversion export: one request of the add-in, from its options to the last-error code.
#include <algorithm>
#include <memory>

#include "module/include/conversion_context.h"
#include "module/include/exports.h"
#include "module/include/last_error.h"
#include "module/include/request_globals.h"
#include "module/sharing/share_log.h"
#include "module/sharing/share_log_global.h"
#include "module/workflow/addin_messages.h"
#include "module/workflow/addin_objects.h"
#include "module/workflow/conversion_action.h"
#include "module/workflow/conversion_options.h"
#include "module/workflow/conversion_run.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/dispatch_helpers.h"
#include "module/workflow/performance_log.h"
#include "module/workflow/share_policy.h"
#include "module/workflow/step_log.h"
#include "module/workflow/usage_event.h"
#include "platform/addin/message_box.h"
#include "platform/win/registry.h"

namespace vlmx {

namespace {

namespace s = addin::settings;
namespace o = addin::options;
namespace mb = addin::message_box;

constexpr char16_t kLockDownKey[] = u"SOFTWARE\\Policies\\Orvel\\Orvel Pendrix\\QX\\FeatureLockDown";

constexpr std::u16string_view kMenuClicks[] = {u"Create_Vellumix_Menu_Click", u"SaveAs_Vellumix_Menu_Click",
                                               u"SaveAs_Vellumix_BackStage_Click",
                                               u"Create_Vellumix_BackStage_Click"};

bool IsLabelPolicyOn() {
  win::HKEY key = nullptr;
  if (win::RegOpenKeyExW(win::HKEY_LOCAL_MACHINE, kLockDownKey, win::KEY_QUERY_VALUE, &key) != 0)
    return false;
  win::DWORD value = 0;
  win::DWORD size = sizeof value;
  const win::LSTATUS status = win::RegQueryValueExW(key, u"bMIPLabelling", nullptr, &value, &size);
  win::RegCloseKey(key);
  return status == 0 && value == 1;
}

// A text read late-bound along a chain of members; empty when a member is missing.
std::u16string LateBoundText(com::IDispatch* start, std::initializer_list<const char16_t*> chain) {
  com::Ptr<com::IDispatch> object(start);
  com::Variant value;
  for (const char16_t* name : chain) {
    if (com::FAILED(DispatchGetPropertyByName(object.Get(), name, value.Out(), 0))) return {};
    if (value.Type() == com::VT_DISPATCH) object = com::Ptr<com::IDispatch>(value.pdispVal);
  }
  return value.Type() == com::VT_BSTR ? std::u16string(com::Bstr(value.bstrVal ? value.bstrVal : u"").View())
                                      : std::u16string();
}

// True when the user cancels the conversion of a labelled document.
bool CancelledAtSensitivityLabel() {
  try {
    if (!IsLabelPolicyOn()) return false;
    g_spActiveDocument = com::Dispatch(g_spWordApp).Get<com::Ptr<com::IDispatch>>(u"ActiveDocument");
    const std::u16string label =
        LateBoundText(g_spActiveDocument.Get(), {u"SensitivityLabel", u"GetLabel", u"LabelId"});
    const std::u16string policy = LateBoundText(g_spActiveDocument.Get(), {u"ServerPolicy", u"PolicyName"});
    if (label.empty() || policy.empty()) return false;
    if (ShowAddinMessage(0, addin::strings::SensitivityLabel, mb::OkCancel | mb::IconWarning) !=
        mb::IdCancel) {
      return false;
    }
    LogStepLine(
        u"VBA::VellumixConvertUsingSettings:VLMXWord to PDF conversion workflow for MIP file was cancelled "
        u"by user...");
    return true;
  } catch (const com::Error&) {
    LogStepLine(u"VBA::VellumixConvertUsingSettings:VLMXWord:Getting the MIP label information Failed.");
    return false;
  }
}

// Keeps the caller's usage-event description and returns its event name, the share trigger.
std::u16string KeepUsageEventInfo(addin::IConversionOptions& options, CConversionContext& context) {
  const com::Variant description = ReadOption(options, o::UsageEventInfo);
  context.shareRequested = false;
  if (description.Type() != com::VT_RECORD || description.record.pvRecord == nullptr) return {};
  context.usageEventInfo = static_cast<addin::UsageEventInfo*>(description.record.pvRecord);
  const com::BSTR name = context.usageEventInfo->eventName;
  return name != nullptr ? std::u16string(com::Bstr(name).View()) : std::u16string();
}

void ReplaceDescriptionTexts(addin::UsageEventInfo& info, std::u16string_view first) {
  com::SysFreeString(info.eventName);
  com::SysFreeString(info.text2);
  info.eventName = com::Bstr(first).Detach();
  info.text2 = com::Bstr(u"Word").Detach();
}

void SendClickEvent(CConversionContext& context) {
  if (g_bCallerSuppliedOutput || !context.usageEvent || context.usageEventInfo == nullptr) return;
  addin::UsageEventInfo& info = *context.usageEventInfo;
  const com::Bstr name(info.eventName ? info.eventName : u"");
  const bool flow =
      g_bReviewFlowByOptions || g_bSignFlowByOptions || GetSetting(g_spAddinSettings.Get(), s::ShareFlow);
  const bool menuClick =
      std::find(std::begin(kMenuClicks), std::end(kMenuClicks), name.View()) != std::end(kMenuClicks);
  if (!flow && !menuClick) return;
  context.usageEvent->SetAddinObjects(context.progressSink, g_spAddinSettings);
  context.usageEvent->Send(name, com::Bstr(u"Word"), com::Bstr(info.text3 ? info.text3 : u""));
  if (!flow) return ReplaceDescriptionTexts(info, u"Create_Vellumix_Menu");
  ReplaceDescriptionTexts(info, g_bReviewFlowByOptions ? u"Create_Review_Conversion_Status"
                                : g_bSignFlowByOptions ? u"Create_Sign_Conversion_Status"
                                                       : u"Create_Share_Conversion_Status");
}

void CloseRequestedDocument() {
  if (!g_spActiveDocument) return;
  com::Dispatch(g_spActiveDocument).Call(u"Close", com::Variant(int32_t{0}), com::kOmitted, com::kOmitted);
  g_spActiveDocument.Reset();
}

void StartRequest(com::IDispatch* wordApp) {
  LogStepLine(u"VBA::VellumixConvertUsingSettings:VLMXWord to PDF conversion workflow started...");
  // Nothing reads an earlier request's context again.
  DeleteConversionContext();
  g_pConversionContext = new CConversionContext();
  com::Ptr<com::IDispatch> word = com::Ptr<com::IDispatch>(wordApp);
  if (!word) throw com::Error(com::E_POINTER, "no Word application");
  g_pConversionContext->wordApp = word;
  g_strFinalPdfPath.clear();
  g_bstrRequestedDocName = com::Bstr(u"");
  g_vecReadOnlyClearedFiles.clear();
  g_nLastError = last_error::Success;
}

// A review or share flow keeps a share log for the request while sharing is enabled.
void OpenShareLogForFlow(std::u16string_view trigger) {
  if (!IsShareEnabled() || !(g_bReviewFlowByOptions || g_bShareFlowBySettings)) return;
  CreateShareLog(trigger, u"Word");
}

void LogConversionResult(int32_t result) {
  if (g_spShareLog) g_spShareLog->LogEventWithValue(u"ConversionResult_", result);
}

int32_t RunConversion(int32_t action, std::u16string_view shareTrigger) {
  LogStepLine(
      u"VBA::VellumixConvertUsingSettings:Log events corresponding to review/Share button click Info.");
  try {
    SendClickEvent(*g_pConversionContext);
    g_bShareFlowBySettings = GetSetting(g_spAddinSettings.Get(), s::ShareFlow);
    OpenShareLogForFlow(shareTrigger);
    const int32_t result = ConvertToPDFEx();
    if (action == conversion_action::CallerOutput) CloseRequestedDocument();
    LogConversionResult(result);
    ReleaseShareLog();
    return result;
  } catch (const std::exception&) {
    ReleaseShareLog();
    LogStepLine(
        u"VBA::VellumixConvertUsingSettings:Log events corresponding to review/Share button click Info "
        u"Failed.");
    return last_error::Failure;
  }
}

int32_t ConvertUsingSettings(com::IDispatch* wordApp, com::IUnknown* optionsObject) {
  StartRequest(wordApp);
  const com::Ptr<addin::IConversionOptions> options =
      com::Ptr<com::IUnknown>(optionsObject).TryAs<addin::IConversionOptions>();
  if (!options) throw com::Error(com::E_POINTER, "no conversion options");
  const int32_t action = ReadOption(*options, o::Action);
  g_strFinalPdfPath = ReadOption(*options, o::OutputPath);
  OpenPerformanceLog();
  InitEverything(true);
  if (!g_bDllInitialized) {
    LogStepLine(u"VBA::VellumixConvertUsingSettings:Initialization of VLMXWord Failed.");
    return last_error::Failure;
  }
  PutSetting(g_spAddinSettings.Get(), s::Setting0x49, false);
  if (CancelledAtSensitivityLabel()) return last_error::Cancelled;
  const std::u16string shareTrigger = KeepUsageEventInfo(*options, *g_pConversionContext);
  const int32_t applied = ApplyConversionAction(action, *options);
  if (applied != 0) return applied;
  return RunConversion(action, shareTrigger);
}

}  // namespace

}  // namespace vlmx

VLMX_EXPORT int32_t VellumixConvertUsingSettings(com::IDispatch* wordApp, com::IUnknown* options) {
  // A nested call while a conversion runs must not touch that conversion's state.
  if (vlmx::g_nConversionBusy != 0) return vlmx::last_error::Failure;
  try {
    return vlmx::ConvertUsingSettings(wordApp, options);
  } catch (const std::exception&) {
    vlmx::LogStepLine(u"VBA::VellumixConvertUsingSettings:VLMXWord to PDF conversion workflow Failed.");
    return vlmx::last_error::Failure;
  } catch (...) {
    return vlmx::last_error::Failure;
  }
}
