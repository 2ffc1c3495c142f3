// The registry: keys and typed values under HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER and
// HKEY_CLASSES_ROOT, with the calls and error codes of the Windows API.
//
// The contents are built-in values that make the products look installed, overlaid by the user's
// file $XDG_CONFIG_HOME/vellumix/settings.reg. Changes are written back to that file (replaced
// atomically) except under the printer's job-control key and in volatile keys, which live only in
// this process's memory, so that parallel conversions do not disturb each other.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/win/types.h"

struct HKEY__;

namespace win {

/// A handle to an open key; null means "none".
using HKEY = HKEY__*;

namespace registry_roots {
extern HKEY__ classesRoot;
extern HKEY__ currentUser;
extern HKEY__ localMachine;
}  // namespace registry_roots

/// The predefined keys, always open.
inline constexpr HKEY HKEY_CLASSES_ROOT = &registry_roots::classesRoot;
inline constexpr HKEY HKEY_CURRENT_USER = &registry_roots::currentUser;
inline constexpr HKEY HKEY_LOCAL_MACHINE = &registry_roots::localMachine;

/// Value types.
inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_DWORD_BIG_ENDIAN = 5;
inline constexpr DWORD REG_MULTI_SZ = 7;
inline constexpr DWORD REG_QWORD = 11;

/// Access rights of a key handle.
inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_NOTIFY = 0x0010;
inline constexpr REGSAM KEY_WOW64_64KEY = 0x0100;
inline constexpr REGSAM DELETE = 0x00010000;
inline constexpr REGSAM KEY_READ = 0x00020019;
inline constexpr REGSAM KEY_WRITE = 0x00020006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0x000F003F;

/// Options of RegCreateKeyExW.
inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
inline constexpr DWORD REG_OPTION_VOLATILE = 1;

/// Dispositions reported by RegCreateKeyExW.
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

/// Opens root\subKey. The subkey must exist; an empty subkey opens the root again.
LSTATUS RegOpenKeyExW(HKEY root, std::u16string_view subKey, REGSAM access, HKEY* result);

/// Opens root\subKey, creating it and the keys above it when missing. The class text is kept by
/// Windows and ignored here. A key created with REG_OPTION_VOLATILE, or below a volatile key, is
/// never written to the file.
LSTATUS RegCreateKeyExW(HKEY root, std::u16string_view subKey, std::u16string_view className, DWORD options,
                        REGSAM access, HKEY* result, DWORD* disposition);

/// Closes a handle; ERROR_INVALID_HANDLE when it is not open.
LSTATUS RegCloseKey(HKEY key);

/// Reads a value (an empty name reads the default value). With null data only the size is told; a
/// buffer smaller than the value gives ERROR_MORE_DATA and the size needed, and nothing is copied.
LSTATUS RegQueryValueExW(HKEY key, std::u16string_view valueName, DWORD* type, void* data, DWORD* dataSize);

/// Writes a value of any type, byte for byte.
LSTATUS RegSetValueExW(HKEY key, std::u16string_view valueName, DWORD type, const void* data, DWORD dataSize);

/// Removes a value.
LSTATUS RegDeleteValueW(HKEY key, std::u16string_view valueName);

/// Removes key\subKey, which must have no subkeys (else ERROR_ACCESS_DENIED).
LSTATUS RegDeleteKeyW(HKEY key, std::u16string_view subKey);

/// The name of the subkey at `index` in alphabetical order. `nameChars` gives the buffer's size in
/// characters with room for the NUL, and returns the length without it. ERROR_NO_MORE_ITEMS past
/// the last subkey, ERROR_MORE_DATA when the buffer is too small.
LSTATUS RegEnumKeyExW(HKEY key, DWORD index, char16_t* name, DWORD* nameChars);

/// The value at `index` in the order of creation, with its name (sized as in RegEnumKeyExW), type
/// and data (sized as in RegQueryValueExW); each output may be null.
LSTATUS RegEnumValueW(HKEY key, DWORD index, char16_t* name, DWORD* nameChars, DWORD* type, void* data,
                      DWORD* dataSize);

/// Counts of a key: subkeys, values, and the longest subkey name, value name (characters) and data
/// (bytes); each output may be null.
LSTATUS RegQueryInfoKeyW(HKEY key, DWORD* subKeys, DWORD* maxSubKeyChars, DWORD* values,
                         DWORD* maxValueNameChars, DWORD* maxValueBytes);

/// Why the user's settings file was not read: its path, line and message. Nothing when it was read
/// or does not exist. A file that could not be read is never written.
std::optional<std::string> RegistryLoadError();

/// The Linux path of the user's settings file; empty when neither XDG_CONFIG_HOME nor HOME is set.
std::string RegistryFilePath();

/// Forgets every change in memory and reads the built-in values and the user's file again, from
/// the XDG folder in force now. Open handles keep working on keys that no longer belong to it.
void ReloadRegistry();

/// Counts the loads of the registry: a value that the process reads once from it (its code pages)
/// is read again when the count has changed.
uint32_t RegistryGeneration();

}  // namespace win
