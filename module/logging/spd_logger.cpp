#include "module/logging/spd_logger.h"

#include <spdlog/async.h>
#include <spdlog/async_logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <stdexcept>

#include "platform/win/paths.h"
#include "platform/win/text.h"

namespace vlmx::PendLogManager {

namespace {

constexpr size_t kBytesPerMiB = size_t{1} << 20;

std::string NativeLogPath(const std::string& windowsPath) {
  std::optional<std::string> native = win::ToNativePath(win::Utf8ToUtf16(windowsPath));
  if (!native) throw std::invalid_argument("the log path lies outside the file system: " + windowsPath);
  return *native;
}

spdlog::level::level_enum LevelOf(uint32_t level) { return static_cast<spdlog::level::level_enum>(level); }

}  // namespace

SPDLogger::SPDLogger(const std::string& path, std::shared_ptr<PendLogConfig> config)
    : config_(std::move(config)) {
  config_->maxFileSize = kMaxFileSizeMiB;
  spdlog::init_thread_pool(config_->queueSize, config_->threadCount);
  auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(
      NativeLogPath(path), config_->maxFileSize * kBytesPerMiB, config_->rotatingFiles, false);
  sink->set_pattern(kLinePattern);
  logger_ = std::make_shared<spdlog::async_logger>(kLoggerName, std::move(sink), spdlog::thread_pool(),
                                                   spdlog::async_overflow_policy::overrun_oldest);
  spdlog::register_logger(logger_);
  logger_->set_level(LevelOf(config_->logLevel));
  if (config_->flushPolicy == kFlushOnLevel) {
    logger_->flush_on(LevelOf(config_->flushLevel));
  } else if (config_->flushInterval != 0) {
    spdlog::flush_every(std::chrono::seconds(config_->flushInterval));
  }
}

SPDLogger::~SPDLogger() = default;

void SPDLogger::Log(uint32_t level, std::string_view text) {
  if (config_->filterTrie != nullptr && !LogFilterMatches(*config_->filterTrie, text)) return;
  if (level > kCritical) return;
  logger_->log(LevelOf(level), spdlog::string_view_t(text.data(), text.size()));
}

void SPDLogger::Flush() { logger_->flush(); }

}  // namespace vlmx::PendLogManager
