// The back end of the shared log: an asynchronous spdlog logger on a rotating file.
#pragma once

#include <memory>
#include <string>

#include "module/logging/log_manager.h"

namespace spdlog {
class async_logger;
}

namespace vlmx::PendLogManager {

/// The name under which the logger is registered.
inline constexpr const char* kLoggerName = "PendLogger";
/// The line pattern of the file.
inline constexpr const char* kLinePattern =
    "%^[%Y.%m.%d] [%H:%M:%S.%F] [%n:%l] [ProcessID:%P] [ThreadId:%t] %v%$";
/// The size at which the file is rotated, whatever the configuration says.
inline constexpr uint32_t kMaxFileSizeMiB = 1;

/// Writes the lines that pass the filter and the level, on the library's worker thread.
class SPDLogger : public LogManager::Logger {
 public:
  /// Builds the logger on a log file (a UTF-8 Windows path). Throws when the library cannot.
  SPDLogger(const std::string& path, std::shared_ptr<PendLogConfig> config);
  ~SPDLogger() override;

  void Log(uint32_t level, std::string_view text) override;
  void Flush() override;

 private:
  std::shared_ptr<spdlog::async_logger> logger_;
  std::shared_ptr<PendLogConfig> config_;
};

}  // namespace vlmx::PendLogManager
