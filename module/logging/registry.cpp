#include "module/logging/registry.h"

#include <vector>

#include "platform/win/error_codes.h"

namespace vlmx {

namespace {

constexpr win::DWORD kSubkeyNameChars = 256;
constexpr win::REGSAM kEnumerateAndDelete = win::KEY_ENUMERATE_SUB_KEYS | win::DELETE;

/// Deletes the subkeys of an open key one by one, always the first, until it has none.
win::LSTATUS DeleteChildren(win::HKEY key) {
  char16_t name[kSubkeyNameChars];
  while (true) {
    win::DWORD chars = kSubkeyNameChars;
    const win::LSTATUS status = win::RegEnumKeyExW(key, 0, name, &chars);
    if (status == win::ERROR_NO_MORE_ITEMS) return win::ERROR_SUCCESS;
    if (status != win::ERROR_SUCCESS) return status;
    const win::LSTATUS child = DeleteKeyRecursively(key, std::u16string_view(name, chars));
    if (child != win::ERROR_SUCCESS) return child;
  }
}

/// The name of a value type, given as the class of a key created for a value of that type.
std::u16string_view TypeName(win::DWORD type) {
  switch (type) {
    case win::REG_SZ:
      return u"REG_SZ";
    case win::REG_DWORD:
      return u"REG_DWORD";
    default:
      return u"REG_BINARY";
  }
}

}  // namespace

win::LSTATUS DeleteKeyRecursively(win::HKEY parent, std::u16string_view subKey) {
  if (subKey.empty()) return win::ERROR_BADKEY;
  win::HKEY key = nullptr;
  const win::LSTATUS opened = win::RegOpenKeyExW(parent, subKey, kEnumerateAndDelete, &key);
  if (opened != win::ERROR_SUCCESS) return opened;
  win::LSTATUS status = DeleteChildren(key);
  if (status == win::ERROR_SUCCESS) status = win::RegDeleteKeyW(parent, subKey);
  win::RegCloseKey(key);
  return status;
}

CRegistry::~CRegistry() {
  Close(readKey_);
  Close(writeKey_);
}

void CRegistry::Close(win::HKEY& key) {
  if (key != nullptr) win::RegCloseKey(key);
  key = nullptr;
}

bool CRegistry::OpenForReading(win::HKEY root, std::u16string_view subKey) {
  Close(readKey_);
  return win::RegOpenKeyExW(root, subKey, win::KEY_QUERY_VALUE, &readKey_) == win::ERROR_SUCCESS;
}

bool CRegistry::OpenForWriting(win::HKEY root, std::u16string_view subKey, std::u16string_view typeName) {
  Close(writeKey_);
  return win::RegCreateKeyExW(root, subKey, typeName, win::REG_OPTION_NON_VOLATILE, win::KEY_ALL_ACCESS,
                              &writeKey_, nullptr) == win::ERROR_SUCCESS;
}

bool CRegistry::GetStringValue(win::HKEY root, std::u16string_view subKey, std::u16string_view name,
                               std::u16string& value, std::u16string_view defaultValue) {
  value = defaultValue;
  if (!OpenForReading(root, subKey)) return false;
  win::DWORD size = 0;
  if (win::RegQueryValueExW(readKey_, name, nullptr, nullptr, &size) != win::ERROR_SUCCESS) return false;
  // Twice the reported size, zero-filled: the text ends in a NUL even when the stored one has none.
  std::vector<char16_t> buffer(size + 1, u'\0');
  if (win::RegQueryValueExW(readKey_, name, nullptr, buffer.data(), &size) != win::ERROR_SUCCESS)
    return false;
  value = buffer.data();
  return true;
}

bool CRegistry::GetDWORDValue(win::HKEY root, std::u16string_view subKey, std::u16string_view name,
                              uint32_t* value, uint32_t defaultValue) {
  *value = defaultValue;
  if (!OpenForReading(root, subKey)) return false;
  win::DWORD size = sizeof(*value);
  return win::RegQueryValueExW(readKey_, name, nullptr, value, &size) == win::ERROR_SUCCESS;
}

bool CRegistry::SetValue(win::HKEY root, std::u16string_view subKey, std::u16string_view name,
                         win::DWORD type, const void* data, win::DWORD size) {
  if (!OpenForWriting(root, subKey, TypeName(type))) return false;
  return win::RegSetValueExW(writeKey_, name, type, data, size) == win::ERROR_SUCCESS;
}

bool CRegistry::SetStringValue(win::HKEY root, std::u16string_view subKey, std::u16string_view name,
                               const std::u16string& value) {
  const auto bytes = static_cast<win::DWORD>(value.size() * sizeof(char16_t));
  return SetValue(root, subKey, name, win::REG_SZ, value.data(), bytes);
}

bool CRegistry::SetStringValueRaw(win::HKEY root, std::u16string_view subKey, std::u16string_view name,
                                  const char16_t* value) {
  const std::u16string_view text = value == nullptr ? std::u16string_view() : std::u16string_view(value);
  const auto bytes = static_cast<win::DWORD>(text.size() * sizeof(char16_t));
  return SetValue(root, subKey, name, win::REG_SZ, text.data(), bytes);
}

bool CRegistry::SetDWORDValue(win::HKEY root, std::u16string_view subKey, std::u16string_view name,
                              uint32_t value) {
  return SetValue(root, subKey, name, win::REG_DWORD, &value, sizeof(value));
}

bool CRegistry::SetBinaryFlag(win::HKEY root, std::u16string_view subKey, std::u16string_view name,
                              bool flag) {
  const uint8_t byte = flag ? 1 : 0;
  return SetValue(root, subKey, name, win::REG_BINARY, &byte, sizeof(byte));
}

bool CRegistry::DeleteKeyTree(win::HKEY root, std::u16string_view subKey) {
  Close(readKey_);
  Close(writeKey_);
  const win::LSTATUS status = DeleteKeyRecursively(root, subKey);
  return status == win::ERROR_SUCCESS || status == win::ERROR_NO_MORE_ITEMS;
}

}  // namespace vlmx
