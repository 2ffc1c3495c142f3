#include "platform/win/registry.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_set>

#include "platform/win/error_codes.h"
#include "platform/win/registry/builtins.h"
#include "platform/win/registry/store.h"

using win::registry::Hive;
using win::registry::Key;

/// An open key: a predefined root (no key of its own) or a key opened with some access.
struct HKEY__ {
  std::shared_ptr<Key> key;
  win::REGSAM access = win::KEY_ALL_ACCESS;
  Hive hive = Hive::LocalMachine;
  bool isClassesRoot = false;
};

namespace win {

namespace registry_roots {
HKEY__ classesRoot{nullptr, KEY_ALL_ACCESS, Hive::LocalMachine, true};
HKEY__ currentUser{nullptr, KEY_ALL_ACCESS, Hive::CurrentUser, false};
HKEY__ localMachine{nullptr, KEY_ALL_ACCESS, Hive::LocalMachine, false};
}  // namespace registry_roots

namespace {

constexpr std::u16string_view kClassesPath = u"Software\\Classes";

using registry::Store;

std::unordered_set<HKEY>& OpenHandles() {
  static std::unordered_set<HKEY> handles;
  return handles;
}

bool IsPredefined(HKEY key) {
  return key == HKEY_CLASSES_ROOT || key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE;
}

/// The key a handle stands for, or the error that using it gives. Expects the store's lock.
LSTATUS Resolve(HKEY handle, std::shared_ptr<Key>& key) {
  if (IsPredefined(handle)) {
    const registry::Tree& tree = Store::Instance().Contents();
    key = handle->isClassesRoot ? registry::MakeKey(tree, Hive::LocalMachine, kClassesPath)
                                : tree.Root(handle->hive);
    return ERROR_SUCCESS;
  }
  if (handle == nullptr || !OpenHandles().contains(handle)) return ERROR_INVALID_HANDLE;
  if (handle->key->IsDeleted()) return ERROR_KEY_DELETED;
  key = handle->key;
  return ERROR_SUCCESS;
}

/// Resolves a handle and checks that it was opened with the access an operation needs.
LSTATUS ResolveFor(HKEY handle, REGSAM needed, std::shared_ptr<Key>& key) {
  const LSTATUS status = Resolve(handle, key);
  if (status != ERROR_SUCCESS) return status;
  return (handle->access & needed) == needed ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

HKEY NewHandle(std::shared_ptr<Key> key, REGSAM access, Hive hive) {
  auto* handle = new HKEY__{std::move(key), access, hive, false};
  OpenHandles().insert(handle);
  return handle;
}

LSTATUS FindSubkey(const std::shared_ptr<Key>& base, std::u16string_view subKey, std::shared_ptr<Key>& key) {
  std::vector<std::u16string_view> parts;
  if (!registry::SplitKeyPath(subKey, parts)) return ERROR_BAD_PATHNAME;
  key = base;
  for (std::u16string_view part : parts) {
    if (key = key->Subkey(part); key == nullptr) return ERROR_FILE_NOT_FOUND;
  }
  return ERROR_SUCCESS;
}

/// Copies data into a caller's buffer by the rules of RegQueryValueExW.
LSTATUS CopyOut(const std::vector<BYTE>& bytes, void* data, DWORD* dataSize) {
  if (data != nullptr && dataSize == nullptr) return ERROR_INVALID_PARAMETER;
  if (dataSize == nullptr) return ERROR_SUCCESS;
  const auto size = static_cast<DWORD>(bytes.size());
  const DWORD room = *dataSize;
  *dataSize = size;
  if (data == nullptr) return ERROR_SUCCESS;
  if (room < size) return ERROR_MORE_DATA;
  if (size > 0) std::memcpy(data, bytes.data(), size);
  return ERROR_SUCCESS;
}

/// Copies a name into a caller's buffer by the rules of RegEnumKeyExW.
LSTATUS CopyName(std::u16string_view source, char16_t* name, DWORD* nameChars) {
  if (name == nullptr || nameChars == nullptr) return ERROR_INVALID_PARAMETER;
  if (*nameChars <= source.size()) return ERROR_MORE_DATA;
  std::copy(source.begin(), source.end(), name);
  name[source.size()] = u'\0';
  *nameChars = static_cast<DWORD>(source.size());
  return ERROR_SUCCESS;
}

/// A new subkey, volatile when asked for, below a volatile key, or on a job-control path.
std::shared_ptr<Key> AddSubkey(Key& parent, std::u16string_view name, DWORD options, Hive hive) {
  const std::u16string above = parent.Path();
  const std::u16string path = above.empty() ? std::u16string(name) : above + u'\\' + std::u16string(name);
  const bool isVolatile = (options & REG_OPTION_VOLATILE) != 0 || registry::IsVolatilePath(hive, path);
  bool created = false;
  return parent.AddSubkey(name, isVolatile, created);
}

void PersistUnlessVolatile(const Key& key) {
  if (!key.IsVolatile()) Store::Instance().Persist();
}

}  // namespace

LSTATUS RegOpenKeyExW(HKEY root, std::u16string_view subKey, REGSAM access, HKEY* result) {
  if (result == nullptr) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  std::lock_guard guard(Store::Instance().Lock());
  std::shared_ptr<Key> base;
  std::shared_ptr<Key> key;
  if (LSTATUS status = Resolve(root, base); status != ERROR_SUCCESS) return status;
  if (LSTATUS status = FindSubkey(base, subKey, key); status != ERROR_SUCCESS) return status;
  *result = NewHandle(std::move(key), access, root->hive);
  return ERROR_SUCCESS;
}

LSTATUS RegCreateKeyExW(HKEY root, std::u16string_view subKey, std::u16string_view /*className*/,
                        DWORD options, REGSAM access, HKEY* result, DWORD* disposition) {
  if (result == nullptr) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  std::lock_guard guard(Store::Instance().Lock());
  std::shared_ptr<Key> key;
  std::vector<std::u16string_view> parts;
  if (LSTATUS status = Resolve(root, key); status != ERROR_SUCCESS) return status;
  if (subKey.starts_with(u'\\') || !registry::SplitKeyPath(subKey, parts)) return ERROR_BAD_PATHNAME;
  size_t existing = 0;
  for (std::shared_ptr<Key> next; existing < parts.size() && (next = key->Subkey(parts[existing]));
       ++existing) {
    key = std::move(next);
  }
  const bool creates = existing < parts.size();
  if (creates && (root->access & KEY_CREATE_SUB_KEY) == 0) return ERROR_ACCESS_DENIED;
  for (size_t at = existing; at < parts.size(); ++at) key = AddSubkey(*key, parts[at], options, root->hive);
  if (disposition != nullptr) *disposition = creates ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  *result = NewHandle(std::move(key), access, root->hive);
  return ERROR_SUCCESS;
}

LSTATUS RegCloseKey(HKEY key) {
  if (IsPredefined(key)) return ERROR_SUCCESS;
  std::lock_guard guard(Store::Instance().Lock());
  if (OpenHandles().erase(key) == 0) return ERROR_INVALID_HANDLE;
  delete key;
  return ERROR_SUCCESS;
}

LSTATUS RegQueryValueExW(HKEY key, std::u16string_view valueName, DWORD* type, void* data, DWORD* dataSize) {
  std::lock_guard guard(Store::Instance().Lock());
  std::shared_ptr<Key> target;
  if (LSTATUS status = ResolveFor(key, KEY_QUERY_VALUE, target); status != ERROR_SUCCESS) return status;
  const registry::Value* value = target->FindValue(valueName);
  if (value == nullptr) return ERROR_FILE_NOT_FOUND;
  if (type != nullptr) *type = value->data.type;
  return CopyOut(value->data.bytes, data, dataSize);
}

LSTATUS RegSetValueExW(HKEY key, std::u16string_view valueName, DWORD type, const void* data,
                       DWORD dataSize) {
  if (data == nullptr && dataSize != 0) return ERROR_INVALID_PARAMETER;
  std::lock_guard guard(Store::Instance().Lock());
  std::shared_ptr<Key> target;
  if (LSTATUS status = ResolveFor(key, KEY_SET_VALUE, target); status != ERROR_SUCCESS) return status;
  const auto* bytes = static_cast<const BYTE*>(data);
  std::vector<BYTE> stored =
      bytes == nullptr ? std::vector<BYTE>() : std::vector<BYTE>(bytes, bytes + dataSize);
  if (target->SetValue(valueName, registry::ValueData{type, std::move(stored)}))
    PersistUnlessVolatile(*target);
  return ERROR_SUCCESS;
}

LSTATUS RegDeleteValueW(HKEY key, std::u16string_view valueName) {
  std::lock_guard guard(Store::Instance().Lock());
  std::shared_ptr<Key> target;
  if (LSTATUS status = ResolveFor(key, KEY_SET_VALUE, target); status != ERROR_SUCCESS) return status;
  if (!target->RemoveValue(valueName)) return ERROR_FILE_NOT_FOUND;
  PersistUnlessVolatile(*target);
  return ERROR_SUCCESS;
}

LSTATUS RegDeleteKeyW(HKEY key, std::u16string_view subKey) {
  if (subKey.empty()) return ERROR_INVALID_PARAMETER;
  std::lock_guard guard(Store::Instance().Lock());
  std::shared_ptr<Key> base;
  std::shared_ptr<Key> target;
  if (LSTATUS status = Resolve(key, base); status != ERROR_SUCCESS) return status;
  if (LSTATUS status = FindSubkey(base, subKey, target); status != ERROR_SUCCESS) return status;
  if (!target->Subkeys().empty() || target->Parent() == nullptr) return ERROR_ACCESS_DENIED;
  const bool wasVolatile = target->IsVolatile();
  target->Parent()->RemoveSubkey(target->Name());
  if (!wasVolatile) Store::Instance().Persist();
  return ERROR_SUCCESS;
}

LSTATUS RegEnumKeyExW(HKEY key, DWORD index, char16_t* name, DWORD* nameChars) {
  std::lock_guard guard(Store::Instance().Lock());
  std::shared_ptr<Key> target;
  if (LSTATUS status = ResolveFor(key, KEY_ENUMERATE_SUB_KEYS, target); status != ERROR_SUCCESS)
    return status;
  const auto& subkeys = target->Subkeys();
  if (index >= subkeys.size()) return ERROR_NO_MORE_ITEMS;
  return CopyName(std::next(subkeys.begin(), index)->second->Name(), name, nameChars);
}

LSTATUS RegEnumValueW(HKEY key, DWORD index, char16_t* name, DWORD* nameChars, DWORD* type, void* data,
                      DWORD* dataSize) {
  std::lock_guard guard(Store::Instance().Lock());
  std::shared_ptr<Key> target;
  if (LSTATUS status = ResolveFor(key, KEY_QUERY_VALUE, target); status != ERROR_SUCCESS) return status;
  const auto& values = target->Values();
  if (index >= values.size()) return ERROR_NO_MORE_ITEMS;
  const registry::Value& value = values[index];
  if (name != nullptr || nameChars != nullptr) {
    if (LSTATUS status = CopyName(value.name, name, nameChars); status != ERROR_SUCCESS) return status;
  }
  if (type != nullptr) *type = value.data.type;
  return CopyOut(value.data.bytes, data, dataSize);
}

LSTATUS RegQueryInfoKeyW(HKEY key, DWORD* subKeys, DWORD* maxSubKeyChars, DWORD* values,
                         DWORD* maxValueNameChars, DWORD* maxValueBytes) {
  std::lock_guard guard(Store::Instance().Lock());
  std::shared_ptr<Key> target;
  if (LSTATUS status = ResolveFor(key, KEY_QUERY_VALUE, target); status != ERROR_SUCCESS) return status;
  DWORD longestSubkey = 0, longestName = 0, largestData = 0;
  for (const auto& [folded, child] : target->Subkeys()) {
    longestSubkey = std::max(longestSubkey, static_cast<DWORD>(child->Name().size()));
  }
  for (const registry::Value& value : target->Values()) {
    longestName = std::max(longestName, static_cast<DWORD>(value.name.size()));
    largestData = std::max(largestData, static_cast<DWORD>(value.data.bytes.size()));
  }
  if (subKeys != nullptr) *subKeys = static_cast<DWORD>(target->Subkeys().size());
  if (maxSubKeyChars != nullptr) *maxSubKeyChars = longestSubkey;
  if (values != nullptr) *values = static_cast<DWORD>(target->Values().size());
  if (maxValueNameChars != nullptr) *maxValueNameChars = longestName;
  if (maxValueBytes != nullptr) *maxValueBytes = largestData;
  return ERROR_SUCCESS;
}

std::optional<std::string> RegistryLoadError() {
  std::lock_guard guard(Store::Instance().Lock());
  return Store::Instance().LoadError();
}

std::string RegistryFilePath() {
  std::lock_guard guard(Store::Instance().Lock());
  return Store::Instance().FilePath();
}

void ReloadRegistry() {
  std::lock_guard guard(Store::Instance().Lock());
  Store::Instance().Reload();
}

uint32_t RegistryGeneration() { return Store::Instance().Generation(); }

}  // namespace win
