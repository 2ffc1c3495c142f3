#include "module/logging/module_logger.h"

#include <fmt/format.h>

#include <iterator>
#include <utility>

#include "module/logging/host_keys.h"
#include "module/logging/host_product.h"
#include "module/logging/log_manager.h"
#include "platform/win/error_codes.h"
#include "platform/win/files.h"
#include "platform/win/registry.h"
#include "platform/win/temp_folder.h"

namespace vlmx {

CModuleLogger* g_pModuleLogger = nullptr;

namespace {

using PendLogManager::LogManager;

constexpr size_t kPlainLogPathChars = 260;
constexpr size_t kLineBufferBytes = 500;

/// A value of the module's settings key when it has the wanted type; the text case reads at most
/// 520 bytes up to the first NUL.
bool ReadSetting(std::u16string_view name, win::DWORD wantedType, void* data, win::DWORD size) {
  win::HKEY key = nullptr;
  if (win::RegOpenKeyExW(win::HKEY_CURRENT_USER, keys::kModuleGlobalSettings, win::KEY_READ, &key) !=
      win::ERROR_SUCCESS) {
    return false;
  }
  win::DWORD type = 0;
  const bool read =
      win::RegQueryValueExW(key, name, &type, data, &size) == win::ERROR_SUCCESS && type == wantedType;
  win::RegCloseKey(key);
  return read;
}

uint32_t ReadPlainLogLevel() {
  uint32_t level = 0;
  return ReadSetting(u"VLMXLogLevel", win::REG_DWORD, &level, sizeof(level)) ? level : 0;
}

std::u16string PlainLogFolder() {
  char16_t buffer[kPlainLogPathChars] = {};
  if (!ReadSetting(u"VLMXLogPath", win::REG_SZ, buffer, sizeof(buffer))) return win::GetTempPathW();
  const std::u16string_view text(buffer, kPlainLogPathChars);
  return std::u16string(text.substr(0, text.find(u'\0')));
}

FILE* OpenPlainLog() {
  std::u16string path = PlainLogFolder();
  if (path.empty() || path.back() != u'\\') path += u'\\';
  path += kModuleName;
  path += u".log";
  return win::_wfopen(path, u"ab");
}

std::u16string_view SharedLogKey() {
  return GetHostProductName() == keys::kProductWord ? keys::kProductLogging : keys::kViewerLogging;
}

/// Switches the shared log on when the user's enable mask is non-zero (of any type).
void EnableSharedLogFromSettings() {
  win::HKEY key = nullptr;
  if (win::RegOpenKeyExW(win::HKEY_CURRENT_USER, SharedLogKey(), win::KEY_QUERY_VALUE, &key) !=
      win::ERROR_SUCCESS) {
    return;
  }
  uint32_t mask = 0;
  win::DWORD size = sizeof(mask);
  const bool read =
      win::RegQueryValueExW(key, u"uEnablePendLogging", nullptr, &mask, &size) == win::ERROR_SUCCESS;
  win::RegCloseKey(key);
  if (read && mask != 0) LogManager::EnableLogging(mask);
}

CModuleLogger* CreateModuleLogger() {
  auto* logger = new CModuleLogger();
  logger->plainLogLevel = ReadPlainLogLevel();
  if (logger->plainLogLevel != 0) logger->plainLogFile = OpenPlainLog();
  return logger;
}

}  // namespace

CModuleLogger* GetModuleLogger() {
  if (g_pModuleLogger != nullptr) return g_pModuleLogger;
  try {
    g_pModuleLogger = CreateModuleLogger();
    GetHostProductName();
    EnableSharedLogFromSettings();
  } catch (...) {
  }
  return g_pModuleLogger;
}

void ReleaseModuleLogger() {
  CModuleLogger* logger = std::exchange(g_pModuleLogger, nullptr);
  if (logger == nullptr) return;
  if (logger->plainLogFile != nullptr) std::fclose(logger->plainLogFile);
  delete logger;
}

std::string GetModuleName(CModuleLogger* /*logger*/) {
  std::string name;
  for (char16_t c : kModuleName) name += static_cast<char>(c & 0xFF);
  return name;
}

bool IsModuleLogOn() { return LogManager::Instance().GetLogger() != nullptr; }

void WriteLogLine(uint32_t level, std::string_view format, const char* version, const char* tag,
                  const char* prefix, const std::string& moduleName, const char* text) {
  try {
    if (LogManager::Instance().GetLogger() == nullptr) return;
    fmt::basic_memory_buffer<char, kLineBufferBytes> line;
    fmt::vformat_to(std::back_inserter(line), fmt::string_view(format.data(), format.size()),
                    fmt::make_format_args(version, tag, prefix, moduleName, text));
    LogManager::Instance().Log(level, std::string_view(line.data(), line.size()));
  } catch (...) {
  }
}

void LogModuleLine(CModuleLogger* logger, const char* text) {
  try {
    if (!IsModuleLogOn()) return;
    WriteLogLine(kModuleLineLevel, kModuleLineFormat, kModuleVersion, kModuleLineTag, kModuleLinePrefix,
                 GetModuleName(logger), text == nullptr ? "" : text);
  } catch (...) {
  }
}

void LogModuleLine(CModuleLogger* logger, const std::string& text) { LogModuleLine(logger, text.c_str()); }

}  // namespace vlmx
