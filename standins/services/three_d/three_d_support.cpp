/*
 * Looks up the 3D component's install value in the machine-wide registry and, when it is a nonzero
 * DWORD, registers a built-in module whose single export answers 1. Otherwise nothing is
 * registered, and the caller learns the outcome from the returned bool.
 */
#include "standins/services/three_d/three_d_support.h"

#include <cstdint>

#include "platform/win/error_codes.h"
#include "platform/win/module_table.h"
#include "platform/win/registry.h"

namespace standins::services {
namespace {

constexpr std::u16string_view kConverterKey = u"SOFTWARE\\Orvel\\Pendrix Kalvester\\QX";
constexpr std::u16string_view kInstall3DValue = u"Install3D";

// The 3D component is there with the library: the library always says so.
int32_t IsPendrix3DInstalled() { return 1; }

bool ComponentInstalled() {
  win::HKEY key = nullptr;
  if (win::RegOpenKeyExW(win::HKEY_LOCAL_MACHINE, kConverterKey, win::KEY_READ, &key) != win::ERROR_SUCCESS)
    return false;
  win::DWORD type = 0, value = 0, size = sizeof value;
  // Other registry types can also fit a four-byte buffer, so success alone does not prove a number
  // was read; the type has to match too.
  const bool read = win::RegQueryValueExW(key, kInstall3DValue, &type, &value, &size) == win::ERROR_SUCCESS &&
                    type == win::REG_DWORD;
  win::RegCloseKey(key);
  return read && value != 0;
}

}  // namespace

bool InstallThreeDSupport() {
  if (!ComponentInstalled()) return false;
  win::RegisterBuiltinModule(k3DHelperLibrary, {{std::string(k3DSupportExport),
                                                 reinterpret_cast<win::FARPROC>(&IsPendrix3DInstalled)}});
  return true;
}

}  // namespace standins::services
