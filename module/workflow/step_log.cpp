#include "module/workflow/step_log.h"

#include <utility>

#include "module/logging/module_logger.h"
#include "platform/win/text.h"

namespace vlmx {

namespace {

void WriteToModuleLog(std::u16string_view line) { LogModuleLine(GetModuleLogger(), win::Utf16ToUtf8(line)); }

StepLogSink& InstalledSink() {
  static StepLogSink sink = WriteToModuleLog;
  return sink;
}

}  // namespace

void LogStepLine(std::u16string_view line) {
  // A log line never stops a conversion.
  try {
    if (const StepLogSink& sink = InstalledSink()) sink(line);
  } catch (...) {
  }
}

ScopedStepLogSink::ScopedStepLogSink(StepLogSink sink)
    : previous_(std::exchange(InstalledSink(), std::move(sink))) {}

ScopedStepLogSink::~ScopedStepLogSink() { InstalledSink() = std::move(previous_); }

}  // namespace vlmx
