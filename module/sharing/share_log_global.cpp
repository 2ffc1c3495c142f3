/*
 * Keeps the current request's share log in one process-wide pointer, through which the workflow
 * logs its start and result events. CreateShareLog fills the pointer; ReleaseShareLog, or a share
 * request that takes the log over, empties it, and logging then does nothing.
 */
#include "module/sharing/share_log_global.h"

#include "module/sharing/share_log.h"

namespace vlmx {

std::shared_ptr<VellumixShareLog> g_spShareLog;

namespace {

constexpr char16_t kUnnamedShareEvent[] = u"PENDSHARESTART";

}  // namespace

std::shared_ptr<VellumixShareLog> CreateShareLog(std::u16string_view trigger,
                                                 std::u16string_view applicationName) {
  auto log = std::make_shared<VellumixShareLog>(trigger, applicationName, true);
  g_spShareLog = log;
  return log;
}

void ReleaseShareLog() { g_spShareLog.reset(); }

void LogShareStart(std::u16string_view event) {
  if (!g_spShareLog) return;
  g_spShareLog->LogEvent(event.empty() ? std::u16string_view(kUnnamedShareEvent) : event);
}

void LogShareResult(std::u16string_view event, com::HRESULT result) {
  if (!g_spShareLog) return;
  if (event.empty()) return g_spShareLog->LogEvent(kUnnamedShareEvent);
  if (result == com::E_ABORT) return g_spShareLog->LogEvent(std::u16string(event) + u"Abort");
  // The value is signed, so a failure such as 0x80004005 is logged as -2147467259.
  g_spShareLog->LogEventWithValue(event, result);
}

}  // namespace vlmx
