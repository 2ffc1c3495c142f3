// The name of the process that hosts the module, and whether the shared log is on for it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vlmx::PendLogManager {

/// The executable's base name without extension ("WINWORD"); "Broker" is appended for the host
/// product's protected-mode broker. Empty when the path has no backslash or the name no '.'.
std::string GetHostProcessName();

/// Whether the host product runs in protected mode ("bProtectedMode" non-zero); once per process.
bool IsProtectedModeOn();

/// Whether the enable mask lets a process of that name log; brokers and unknown names never do.
bool IsLoggingEnabledForProcess(std::string_view processName, uint32_t mask);

}  // namespace vlmx::PendLogManager
