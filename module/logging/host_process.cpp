#include "module/logging/host_process.h"

#include <array>

#include "module/logging/host_keys.h"
#include "module/logging/host_product.h"
#include "module/logging/process_cache.h"
#include "platform/win/error_codes.h"
#include "platform/win/module_table.h"
#include "platform/win/process.h"
#include "platform/win/registry.h"
#include "platform/win/text.h"

namespace vlmx::PendLogManager {

namespace {

constexpr size_t kModulePathBytes = 1024;
constexpr std::u16string_view kRendererSwitch = u"--type=renderer";
constexpr std::string_view kBrokerSuffix = "Broker";

/// A process name and the bit of the enable mask that covers it.
struct ProcessFamily {
  std::string_view name;
  int bit;
};

constexpr int kNever = -1;
constexpr std::array<ProcessFamily, 18> kProcessFamilies{{
    {"PendrixBroker", kNever},
    {"PendVw32Broker", kNever},
    {"Pendrix", 0},
    {"PendVw32", 0},
    {"OrvelPendrix", 0},
    {"OrvelViewra", 0},
    {"OrvelTeamMirror", 1},
    {"OrvelAssetReplicator", 1},
    {"PendCEF", 2},
    {"VwrCEF", 2},
    {"WINWORD", 3},
    {"Microsoft Word", 3},
    {"EXCEL", 4},
    {"Microsoft Excel", 4},
    {"POWERPNT", 5},
    {"Microsoft Powerpoint", 5},
    {"OUTLOOK", 6},
    {"Microsoft Outlook", 6},
}};
constexpr ProcessFamily kSproutFamily{"Pendrix Sprout", 7};

bool HasBroker(std::string_view name) {
  if (name != "Pendrix" && name != "PendVw32") return false;
  return IsProtectedModeOn() && win::GetCommandLineW().find(kRendererSwitch) == std::u16string::npos;
}

bool ReadProtectedMode() {
  const std::u16string_view keyPath =
      GetInstalledProductName() == keys::kProductWord ? keys::kProductPrivileged : keys::kViewerPrivileged;
  win::HKEY key = nullptr;
  if (win::RegOpenKeyExW(win::HKEY_CURRENT_USER, keyPath, win::KEY_QUERY_VALUE, &key) != win::ERROR_SUCCESS) {
    return false;
  }
  uint32_t value = 0;
  win::DWORD type = 0;
  win::DWORD size = sizeof(value);
  const bool read = win::RegQueryValueExW(key, u"bProtectedMode", &type, &value, &size) == win::ERROR_SUCCESS;
  win::RegCloseKey(key);
  return read && type == win::REG_DWORD && value != 0;
}

}  // namespace

std::string GetHostProcessName() {
  std::string path = win::Utf16ToUtf8(win::GetModuleFileNameW(nullptr));
  if (path.size() >= kModulePathBytes) path.resize(kModulePathBytes - 1);
  const size_t slash = path.rfind('\\');
  if (slash == std::string::npos) return {};
  const std::string file = path.substr(slash + 1);
  const size_t dot = file.find('.');
  if (dot == std::string::npos) return {};
  std::string name = file.substr(0, dot);
  if (HasBroker(name)) name += kBrokerSuffix;
  return name;
}

bool IsProtectedModeOn() {
  static ProcessCached<bool> protectedMode;
  return protectedMode.Get(&ReadProtectedMode);
}

bool IsLoggingEnabledForProcess(std::string_view processName, uint32_t mask) {
  for (const ProcessFamily& family : kProcessFamilies) {
    if (family.name == processName) return family.bit != kNever && (mask & (1u << family.bit)) != 0;
  }
  return processName == kSproutFamily.name && (mask & (1u << kSproutFamily.bit)) != 0;
}

}  // namespace vlmx::PendLogManager
