// The configuration of the shared log, read from the user's registry.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "module/logging/log_filter_trie.h"

namespace vlmx::PendLogManager {

/// The log levels of the shared log, as the logging library numbers them.
enum LogLevel : uint32_t {
  kTrace = 0,
  kDebug = 1,
  kInformation = 2,
  kWarning = 3,
  kError = 4,
  kCritical = 5,
  kOff = 6
};

/// The flush policy that flushes after each line at or above the flush level; any other flushes
/// periodically.
inline constexpr uint32_t kFlushOnLevel = 2;

/// The settings of the shared log.
struct PendLogConfig {
  uint32_t enableMask = 0;                    ///< "uEnablePendLogging": which process families log.
  uint32_t logLevel = kInformation;           ///< "LogLevel": lowest level written.
  uint32_t maxFileSize = 5;                   ///< "MaxFileSize" in MiB; the back end sets it to 1.
  uint32_t flushPolicy = 1;                   ///< "FlushPolicy".
  uint32_t flushLevel = kWarning;             ///< "FlushLogLevel".
  uint32_t flushInterval = 5;                 ///< "FlushTimeout" in seconds.
  uint32_t rotatingFiles = 3;                 ///< "RotatingFiles": older files kept.
  uint32_t queueSize = 8192;                  ///< Lines the asynchronous queue holds.
  uint32_t threadCount = 1;                   ///< Worker threads of the queue.
  std::string filterText;                     ///< "LogFilteringStr", UTF-8.
  std::unique_ptr<LogFilterTrie> filterTrie;  ///< Built from the filter text with the back end.

  /// Whether the numbers and the filter text are those of another configuration.
  bool SameSettingsAs(const PendLogConfig& other) const;
};

/// The registry key of the configuration: the full product's or the viewer's.
std::u16string_view LogConfigKey();

/// A configuration with the defaults, overwritten by the values the registry holds.
std::shared_ptr<PendLogConfig> ReadLogConfig();

}  // namespace vlmx::PendLogManager
