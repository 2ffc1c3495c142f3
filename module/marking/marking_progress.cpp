#include "module/marking/marking_progress.h"

#include "module/include/errors/swallow.h"
#include "module/include/last_error.h"
#include "module/workflow/addin_messages.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/progress_report.h"
#include "platform/addin/progress.h"
#include "platform/com/bstr.h"

namespace vlmx::marking {

namespace {

constexpr int32_t kProgressStep = 1;

bool Report(const CConversionContext& context, float percent) {
  const bool cancelled = ReportProgressToAddin(kProgressStep, percent, u"", context.progressSink.Get(),
                                               context.settings.progressFlag != 0, context.resetProgress);
  if (cancelled) g_nLastError = last_error::Cancelled;
  return cancelled;
}

}  // namespace

bool PollCancel(const CConversionContext& context) { return Report(context, 0.0f); }

void ReportProgressOnly(const CConversionContext& context) {
  ReportProgressToAddin(kProgressStep, 0.0f, u"", context.progressSink.Get(),
                        context.settings.progressFlag != 0, context.resetProgress);
}

bool ReportPercent(const CConversionContext& context, float percent) { return Report(context, percent); }

void ShowStatusText(const CConversionContext& context, std::u16string_view text) {
  if (!context.progressSink) throw com::Error(com::E_POINTER, "no progress sink");
  CallMethod(context.progressSink.Get(), addin::progress::StatusText, com::Bstr(std::u16string(text)));
}

std::u16string AddinText(const CConversionContext& context, int32_t id) {
  if (!context.addinStrings) throw com::Error(com::E_POINTER, "no add-in strings");
  // A text the add-in does not have is an empty one: the texts only decorate the status line.
  return SwallowOr(ErrorKinds::Com, "GetAddinString", std::u16string(),
                   [&] { return GetAddinString(context.addinStrings.Get(), id); });
}

}  // namespace vlmx::marking
