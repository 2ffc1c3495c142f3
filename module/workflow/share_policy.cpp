#include "module/workflow/share_policy.h"

#include <string_view>

#include "platform/win/registry.h"

namespace vlmx {

namespace {

constexpr char16_t kLockDownKey[] = u"SOFTWARE\\Policies\\Orvel\\Orvel Pendrix\\QX\\FeatureLockDown";
constexpr char16_t kServicesKey[] =
    u"SOFTWARE\\Policies\\Orvel\\Orvel Pendrix\\QX\\FeatureLockDown\\cServices";
constexpr char16_t kGeneralKey[] = u"SOFTWARE\\Orvel\\Orvel Pendrix\\QX\\ZTGeneral";

// A DWORD value, or the default when the key or the value is missing.
win::DWORD ReadDword(win::HKEY root, std::u16string_view subKey, std::u16string_view name,
                     win::DWORD fallback) {
  win::HKEY key = nullptr;
  if (win::RegOpenKeyExW(root, subKey, win::KEY_QUERY_VALUE, &key) != 0) return fallback;
  win::DWORD value = 0;
  win::DWORD size = sizeof value;
  win::DWORD type = 0;
  const win::LSTATUS status = win::RegQueryValueExW(key, name, &type, &value, &size);
  win::RegCloseKey(key);
  return status == 0 && type == win::REG_DWORD ? value : fallback;
}

bool ReadShareEnabled() {
  return ReadDword(win::HKEY_LOCAL_MACHINE, kLockDownKey, u"bVellumixShareLink", 1) == 1 &&
         ReadDword(win::HKEY_LOCAL_MACHINE, kServicesKey, u"bUpdater", 1) == 1 &&
         ReadDword(win::HKEY_LOCAL_MACHINE, kServicesKey, u"bToggleLinkDelivery", 0) == 0 &&
         ReadDword(win::HKEY_LOCAL_MACHINE, kServicesKey, u"bToggleOrvelDocumentServices", 0) == 0;
}

}  // namespace

bool IsShareEnabled() {
  static const bool enabled = ReadShareEnabled();
  return enabled;
}

bool IsNewSaveDialogSkipped() {
  return IsShareEnabled() &&
         ReadDword(win::HKEY_CURRENT_USER, kGeneralKey, u"bVellumixNewSaveDialogSkip", 0) == 1;
}

}  // namespace vlmx
