// Module log lines built with fmt, formatted only when the shared log is on.
#pragma once

#include <fmt/format.h>

#include <utility>

#include "module/logging/module_logger.h"

namespace vlmx {

/// Formats and writes one module line; when the shared log is off nothing is formatted. Never throws.
template <typename... Args>
void LogModuleLineFormat(fmt::format_string<Args...> format, Args&&... args) {
  if (!IsModuleLogOn()) return;
  try {
    LogModuleLine(g_pModuleLogger, fmt::format(format, std::forward<Args>(args)...));
  } catch (...) {
  }
}

}  // namespace vlmx
