#include "module/logging/log_config.h"

#include "module/logging/host_keys.h"
#include "module/logging/host_product.h"
#include "platform/win/error_codes.h"
#include "platform/win/registry.h"
#include "platform/win/text.h"

namespace vlmx::PendLogManager {

namespace {

constexpr size_t kFilterChars = 1024;

/// Reads a value into a four-byte number; true when the read succeeds, whatever the type.
bool ReadFourBytes(win::HKEY key, std::u16string_view name, uint32_t& value, win::DWORD& type) {
  uint32_t read = 0;
  win::DWORD size = sizeof(read);
  if (win::RegQueryValueExW(key, name, &type, &read, &size) != win::ERROR_SUCCESS) return false;
  value = read;
  return true;
}

void ReadNumber(win::HKEY key, std::u16string_view name, uint32_t& field) {
  uint32_t value = 0;
  win::DWORD type = 0;
  if (ReadFourBytes(key, name, value, type) && type == win::REG_DWORD) field = value;
}

void ReadFilter(win::HKEY key, std::string& filter) {
  char16_t buffer[kFilterChars] = {};
  win::DWORD size = sizeof(buffer);
  if (win::RegQueryValueExW(key, u"LogFilteringStr", nullptr, buffer, &size) != win::ERROR_SUCCESS) return;
  const std::u16string_view text(buffer, kFilterChars);
  filter = win::Utf16ToUtf8(text.substr(0, text.find(u'\0')));
}

}  // namespace

bool PendLogConfig::SameSettingsAs(const PendLogConfig& other) const {
  return enableMask == other.enableMask && logLevel == other.logLevel && maxFileSize == other.maxFileSize &&
         flushPolicy == other.flushPolicy && flushLevel == other.flushLevel &&
         flushInterval == other.flushInterval && rotatingFiles == other.rotatingFiles &&
         queueSize == other.queueSize && threadCount == other.threadCount && filterText == other.filterText;
}

std::u16string_view LogConfigKey() {
  return GetInstalledProductName() == keys::kProductWord ? keys::kProductLogging : keys::kViewerLogging;
}

std::shared_ptr<PendLogConfig> ReadLogConfig() {
  auto config = std::make_shared<PendLogConfig>();
  win::HKEY key = nullptr;
  if (win::RegOpenKeyExW(win::HKEY_CURRENT_USER, LogConfigKey(), win::KEY_QUERY_VALUE, &key) !=
      win::ERROR_SUCCESS) {
    return config;
  }
  win::DWORD ignoredType = 0;
  ReadFourBytes(key, u"uEnablePendLogging", config->enableMask, ignoredType);
  ReadNumber(key, u"LogLevel", config->logLevel);
  ReadNumber(key, u"MaxFileSize", config->maxFileSize);
  ReadNumber(key, u"FlushPolicy", config->flushPolicy);
  ReadNumber(key, u"FlushLogLevel", config->flushLevel);
  ReadNumber(key, u"FlushTimeout", config->flushInterval);
  ReadNumber(key, u"RotatingFiles", config->rotatingFiles);
  ReadFilter(key, config->filterText);
  win::RegCloseKey(key);
  return config;
}

}  // namespace vlmx::PendLogManager
