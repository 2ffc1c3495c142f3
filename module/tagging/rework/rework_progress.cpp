/*
 * Forwards progress from the structure pass to the add-in report, taking the sink and both flags
 * from the global conversion context.
 */
#include "module/tagging/rework/rework_progress.h"

#include "module/include/conversion_context.h"
#include "module/workflow/progress_report.h"

namespace vlmx {

namespace {

/// The step number of every report of the structure pass.
constexpr int32_t kProgressStep = 1;

}  // namespace

bool ReportReworkProgress(float percent, std::u16string_view text) {
  const CConversionContext* context = g_pConversionContext;
  // Without a conversion context the report is still attempted, with a null sink and both flags
  // false.
  com::IDispatch* sink = context != nullptr ? context->progressSink.Get() : nullptr;
  const bool flag = context != nullptr && context->settings.progressFlag != 0;
  const bool reset = context != nullptr && context->resetProgress;
  return ReportProgressToAddin(kProgressStep, percent, text, sink, flag, reset);
}

}  // namespace vlmx
