#include "module/workflow/engine_progress.h"

#include "module/include/request_access.h"
#include "module/include/request_globals.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/progress_report.h"
#include "platform/engine/environment.h"

namespace vlmx {

float g_fTaggingProgressShare = 0.0f;
const float g_fReservedProgressShare = 0.15f;
float g_fLastEngineProgress = 0.0f;

namespace {

constexpr int32_t kProgressStep = 1;
constexpr double kPercent = 100.0;

float EngineShare() {
  return static_cast<float>(1.0 - static_cast<double>(g_fTaggingProgressShare) -
                            static_cast<double>(g_fReservedProgressShare));
}

}  // namespace

int32_t EngineProgressCallback(void* /*unused*/, float progress, const char16_t* text) {
  const float increment = (progress - g_fLastEngineProgress) * EngineShare();
  g_fLastEngineProgress = progress;
  const float percent = static_cast<float>(static_cast<double>(increment) * kPercent);
  const bool flag = GetSetting(AddinSettings(), addin::settings::ProgressFlag);
  const bool cancelled = ReportProgressToAddin(kProgressStep, percent, text != nullptr ? text : u"",
                                               g_spAddinStatusDialog.Get(), flag, g_bResetProgress);
  return cancelled ? engine::kProgressCancel : engine::kProgressGoOn;
}

}  // namespace vlmx
