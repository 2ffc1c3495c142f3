/*
 * Reads a flag from the registry on every call, trying two keys in order; the first usable value
 * decides, even a 0. A key that is missing or holds another type passes the question on, and the
 * default answers last.
 */
#include "module/logging/feature_flag.h"

#include <optional>

#include "module/logging/host_keys.h"
#include "platform/win/error_codes.h"
#include "platform/win/registry.h"

namespace vlmx {

namespace {

/// The flag's value under one key, when the key holds it as a REG_DWORD of at most four bytes.
std::optional<bool> ReadFlag(std::u16string_view keyPath, std::u16string_view name) {
  win::HKEY key = nullptr;
  // KEY_WOW64_64KEY selects the 64-bit registry view, also for a 32-bit process.
  if (win::RegOpenKeyExW(win::HKEY_LOCAL_MACHINE, keyPath, win::KEY_READ | win::KEY_WOW64_64KEY, &key) !=
      win::ERROR_SUCCESS) {
    return std::nullopt;
  }
  uint32_t value = 0;
  win::DWORD type = 0;
  win::DWORD size = sizeof(value);
  // `size` goes in as 4, so a longer value fails the query and counts as absent.
  const bool found =
      win::RegQueryValueExW(key, name, &type, &value, &size) == win::ERROR_SUCCESS && type == win::REG_DWORD;
  win::RegCloseKey(key);
  return found ? std::optional<bool>(value != 0) : std::nullopt;
}

}  // namespace

int IsFeatureEnabled(const char16_t* name, int offWhenAbsent) {
  const std::u16string_view valueName = name == nullptr ? std::u16string_view() : std::u16string_view(name);
  for (std::u16string_view keyPath : {keys::kViewerFeatureState, keys::kProductFeatureState}) {
    if (std::optional<bool> value = ReadFlag(keyPath, valueName)) return *value ? 1 : 0;
  }
  return offWhenAbsent != 0 ? 0 : 1;
}

bool IsFeatureEnabled(const FeatureFlag& flag) {
  // A string_view need not end in a null; the copy supplies one for c_str().
  const std::u16string name(flag.name);
  return IsFeatureEnabled(name.c_str(), flag.offWhenAbsent ? 1 : 0) != 0;
}

}  // namespace vlmx
