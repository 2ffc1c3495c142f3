#include "module/sharing/new_outlook.h"

#include <array>

#include "module/logging/registry.h"

namespace vlmx {

namespace {

constexpr char16_t kCurrentVersionKey[] = u"Outlook.Application\\CurVer";
constexpr char16_t kOfficeKey[] = u"Software\\Microsoft\\Office\\";
constexpr char16_t kPreferencesKey[] = u"\\Outlook\\Preferences";
constexpr size_t kValueBytes = 260;

// "Outlook.Application.16" -> "16.0".
std::u16string OfficeVersionOf(std::u16string_view currentVersion) {
  const size_t dot = currentVersion.rfind(u'.');
  const std::u16string_view number =
      dot == std::u16string_view::npos ? currentVersion : currentVersion.substr(dot + 1);
  return std::u16string(number) + u".0";
}

}  // namespace

std::u16string ReadRegistryString(win::HKEY root, std::u16string_view subKey, std::u16string_view name) {
  win::HKEY key = nullptr;
  if (win::RegOpenKeyExW(root, subKey, win::KEY_QUERY_VALUE, &key) != 0) return {};
  std::array<char16_t, kValueBytes / sizeof(char16_t)> buffer{};
  win::DWORD size = kValueBytes;
  win::DWORD type = 0;
  const win::LSTATUS status = win::RegQueryValueExW(key, name, &type, buffer.data(), &size);
  win::RegCloseKey(key);
  if (status != 0 || (type != win::REG_SZ && type != win::REG_EXPAND_SZ)) return {};
  std::u16string text(buffer.data(), std::min<size_t>(size / sizeof(char16_t), buffer.size()));
  if (const size_t end = text.find(u'\0'); end != std::u16string::npos) text.resize(end);
  return text;
}

bool IsNewOutlookInUse() {
  const std::u16string currentVersion = ReadRegistryString(win::HKEY_CLASSES_ROOT, kCurrentVersionKey, u"");
  if (currentVersion.empty()) return false;
  const std::u16string key = kOfficeKey + OfficeVersionOf(currentVersion) + kPreferencesKey;
  CRegistry registry;
  uint32_t value = 0;
  return registry.GetDWORDValue(win::HKEY_CURRENT_USER, key, u"UseNewOutlook", &value, 0) && value == 1;
}

}  // namespace vlmx
