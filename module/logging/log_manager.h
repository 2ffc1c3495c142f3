// The process-wide manager of the shared log: whether it is on for this process, its configuration
// from the user's registry, and the back end that writes it.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>

#include "module/logging/log_config.h"

namespace vlmx::PendLogManager {

/// The manager; one per process, alive until the process ends.
class LogManager {
 public:
  /// A back end of the shared log.
  class Logger {
   public:
    virtual ~Logger() = default;
    /// Writes one line at a level (0 trace .. 5 critical) unless a filter or the level drops it.
    virtual void Log(uint32_t level, std::string_view text) = 0;
    /// Writes out what is buffered.
    virtual void Flush() = 0;
  };

  /// The manager, initialised on first use.
  static LogManager& Instance();

  /// Writes the mask as "uEnablePendLogging" into the user's configuration and reinitialises.
  static void EnableLogging(uint32_t mask);

  /// The back end while the shared log is on for this process, else null.
  std::shared_ptr<Logger> GetLogger() const;

  /// Hands a line to the back end when the shared log is on.
  void Log(uint32_t level, std::string_view text) const;

  /// Reads the configuration again and rebuilds the back end when it changed. Never throws.
  void Init();

  /// Drops the back end after writing out its queue; for the end of the process and for tests.
  void Shutdown();

 private:
  LogManager() = default;
  void Rebuild(std::shared_ptr<PendLogConfig> config);
  void DropBackEnd();

  std::mutex initLock_;
  mutable std::mutex lock_;
  std::shared_ptr<Logger> backEnd_;
  std::atomic<bool> enabled_{false};
  std::shared_ptr<PendLogConfig> config_;
};

}  // namespace vlmx::PendLogManager
