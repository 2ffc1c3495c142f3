// CRegistry: typed reads and writes of registry values, one key kept open for each direction.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/win/registry.h"

namespace vlmx {

/// The module's small wrapper around the registry, made on the stack for a few reads or writes. It keeps the
/// key of its last read and of its last write open until the next one of the same kind, a delete, or its end.
/// No operation throws; each returns true on success.
class CRegistry {
 public:
  CRegistry() = default;
  virtual ~CRegistry();
  CRegistry(const CRegistry&) = delete;
  CRegistry& operator=(const CRegistry&) = delete;

  /// Reads any value as UTF-16 text up to its first NUL; `value` is the default unless it succeeds.
  bool GetStringValue(win::HKEY root, std::u16string_view subKey, std::u16string_view name,
                      std::u16string& value, std::u16string_view defaultValue);
  /// Writes a REG_SZ of the characters without a terminating NUL.
  bool SetStringValue(win::HKEY root, std::u16string_view subKey, std::u16string_view name,
                      const std::u16string& value);
  /// As SetStringValue, for a NUL-terminated text.
  bool SetStringValueRaw(win::HKEY root, std::u16string_view subKey, std::u16string_view name,
                         const char16_t* value);
  /// Reads any value of at most four bytes as a number; `*value` is the default unless it succeeds.
  bool GetDWORDValue(win::HKEY root, std::u16string_view subKey, std::u16string_view name, uint32_t* value,
                     uint32_t defaultValue);
  /// Writes a four-byte REG_DWORD.
  bool SetDWORDValue(win::HKEY root, std::u16string_view subKey, std::u16string_view name, uint32_t value);
  /// Writes a one-byte REG_BINARY: 1 for true, 0 for false.
  bool SetBinaryFlag(win::HKEY root, std::u16string_view subKey, std::u16string_view name, bool flag);
  /// Deletes a key with all its subkeys; false for an empty subkey or a key that does not exist.
  bool DeleteKeyTree(win::HKEY root, std::u16string_view subKey);

 private:
  bool OpenForReading(win::HKEY root, std::u16string_view subKey);
  bool OpenForWriting(win::HKEY root, std::u16string_view subKey, std::u16string_view typeName);
  bool SetValue(win::HKEY root, std::u16string_view subKey, std::u16string_view name, win::DWORD type,
                const void* data, win::DWORD size);
  static void Close(win::HKEY& key);

  win::HKEY readKey_ = nullptr;
  win::HKEY writeKey_ = nullptr;
};

/// Deletes parent\subKey and everything below it, children first; the Windows error code.
win::LSTATUS DeleteKeyRecursively(win::HKEY parent, std::u16string_view subKey);

}  // namespace vlmx
