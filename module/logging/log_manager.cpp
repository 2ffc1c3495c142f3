#include "module/logging/log_manager.h"

#include <spdlog/spdlog.h>

#include "module/logging/host_keys.h"
#include "module/logging/host_process.h"
#include "module/logging/log_file_path.h"
#include "module/logging/process_cache.h"
#include "module/logging/spd_logger.h"
#include "platform/win/error_codes.h"
#include "platform/win/registry.h"

namespace vlmx::PendLogManager {

namespace {

std::string CachedProcessName() {
  static ProcessCached<std::string> name;
  return name.Get(&GetHostProcessName);
}

void WriteEnableMask(uint32_t mask) {
  win::HKEY key = nullptr;
  if (win::RegCreateKeyExW(win::HKEY_CURRENT_USER, LogConfigKey(), u"", win::REG_OPTION_NON_VOLATILE,
                           win::KEY_ALL_ACCESS, &key, nullptr) != win::ERROR_SUCCESS) {
    return;
  }
  win::RegSetValueExW(key, u"uEnablePendLogging", win::REG_DWORD, &mask, sizeof(mask));
  win::RegCloseKey(key);
}

}  // namespace

LogManager& LogManager::Instance() {
  // The library's registry must exist before the exit handler is registered, so that the handler
  // runs while the registry still lives.
  static LogManager* const manager = [] {
    auto* created = new LogManager();
    spdlog::default_logger_raw();
    std::atexit([] { Instance().Shutdown(); });
    created->Init();
    return created;
  }();
  return *manager;
}

void LogManager::EnableLogging(uint32_t mask) {
  try {
    WriteEnableMask(mask);
  } catch (...) {
  }
  Instance().Init();
}

std::shared_ptr<LogManager::Logger> LogManager::GetLogger() const {
  if (!enabled_.load(std::memory_order_acquire)) return nullptr;
  std::lock_guard guard(lock_);
  return backEnd_;
}

void LogManager::Log(uint32_t level, std::string_view text) const {
  if (std::shared_ptr<Logger> logger = GetLogger()) logger->Log(level, text);
}

void LogManager::Init() {
  std::lock_guard serialised(initLock_);
  try {
    Rebuild(ReadLogConfig());
  } catch (...) {
  }
}

void LogManager::Rebuild(std::shared_ptr<PendLogConfig> config) {
  if (config_ != nullptr && config_->SameSettingsAs(*config)) return;
  DropBackEnd();
  if (config->enableMask != 0) {
    const std::string processName = CachedProcessName();
    if (!IsLoggingEnabledForProcess(processName, config->enableMask)) return;
    const std::string path = GetLogFilePath(processName);
    if (!path.empty()) {
      BuildLogFilterTrie(*config);
      try {
        auto backEnd = std::make_shared<SPDLogger>(path, config);
        std::lock_guard guard(lock_);
        backEnd_ = std::move(backEnd);
        enabled_.store(true, std::memory_order_release);
      } catch (...) {
      }
    }
  }
  config_ = std::move(config);
}

void LogManager::DropBackEnd() {
  std::shared_ptr<Logger> dropped;
  {
    std::lock_guard guard(lock_);
    enabled_.store(false, std::memory_order_release);
    dropped = std::move(backEnd_);
  }
  if (dropped != nullptr) spdlog::shutdown();
}

void LogManager::Shutdown() {
  std::lock_guard serialised(initLock_);
  try {
    DropBackEnd();
    config_.reset();
  } catch (...) {
  }
}

}  // namespace vlmx::PendLogManager
