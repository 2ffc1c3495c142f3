#include "platform/win/module_table.h"

#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/win/case.h"
#include "platform/win/error_codes.h"
#include "platform/win/process.h"

// A loaded library. The handle that the module sees is the address of this record.
struct win::ModuleTag {
  std::u16string key;
  std::u16string loadedPath;
  std::shared_ptr<win::ExportTable> exports;
  int32_t references = 0;
};

namespace win {

namespace {

/// The libraries that stand-ins registered, and those loaded from them, under one lock.
struct ModuleTable {
  std::mutex lock;
  std::unordered_map<std::u16string, std::shared_ptr<ExportTable>> available;
  std::unordered_map<std::u16string, std::unique_ptr<ModuleTag>> loaded;
  std::u16string dllDirectory;
};

ModuleTable& Table() {
  static ModuleTable table;
  return table;
}

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

/// The name under which a library is known: the file name without folder, folded, with ".dll"
/// added when it has no extension (a trailing dot means "no extension" and is dropped).
std::u16string ModuleKey(std::u16string_view path) {
  size_t start = path.size();
  while (start > 0 && !IsSeparator(path[start - 1]) && path[start - 1] != u':') --start;
  std::u16string name(path.substr(start));
  if (!name.empty() && name.back() == u'.') {
    name.pop_back();
  } else if (name.find(u'.') == std::u16string::npos) {
    name += u".dll";
  }
  return FoldCase(name);
}

ModuleTag* FindLoaded(ModuleTable& table, HMODULE module) {
  for (auto& [key, record] : table.loaded) {
    if (record.get() == module) return record.get();
  }
  return nullptr;
}

}  // namespace

void RegisterBuiltinModule(std::u16string_view fileName, ExportTable exports) {
  ModuleTable& table = Table();
  std::lock_guard guard(table.lock);
  table.available[ModuleKey(fileName)] = std::make_shared<ExportTable>(std::move(exports));
}

void RemoveBuiltinModule(std::u16string_view fileName) {
  ModuleTable& table = Table();
  std::lock_guard guard(table.lock);
  table.available.erase(ModuleKey(fileName));
}

void RemoveBuiltinExport(std::u16string_view fileName, std::string_view exportName) {
  ModuleTable& table = Table();
  std::lock_guard guard(table.lock);
  const std::u16string key = ModuleKey(fileName);
  if (auto found = table.available.find(key); found != table.available.end()) {
    if (auto entry = found->second->find(exportName); entry != found->second->end())
      found->second->erase(entry);
  }
  if (auto found = table.loaded.find(key); found != table.loaded.end()) {
    ExportTable& exports = *found->second->exports;
    if (auto entry = exports.find(exportName); entry != exports.end()) exports.erase(entry);
  }
}

HMODULE LoadLibraryW(std::u16string_view path) {
  ModuleTable& table = Table();
  std::lock_guard guard(table.lock);
  const std::u16string key = ModuleKey(path);
  if (auto found = table.loaded.find(key); found != table.loaded.end()) {
    ++found->second->references;
    return found->second.get();
  }
  auto available = table.available.find(key);
  if (path.empty() || available == table.available.end()) {
    SetLastError(static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    return nullptr;
  }
  auto record = std::make_unique<ModuleTag>();
  record->key = key;
  record->loadedPath = std::u16string(path);
  record->exports = available->second;
  record->references = 1;
  HMODULE handle = record.get();
  table.loaded.emplace(key, std::move(record));
  return handle;
}

HMODULE GetModuleHandleW(std::u16string_view fileName) {
  ModuleTable& table = Table();
  std::lock_guard guard(table.lock);
  auto found = table.loaded.find(ModuleKey(fileName));
  if (found == table.loaded.end()) {
    SetLastError(static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    return nullptr;
  }
  return found->second.get();
}

FARPROC GetProcAddress(HMODULE module, std::string_view exportName) {
  ModuleTable& table = Table();
  std::lock_guard guard(table.lock);
  ModuleTag* record = FindLoaded(table, module);
  if (record == nullptr) {
    SetLastError(static_cast<DWORD>(ERROR_INVALID_HANDLE));
    return nullptr;
  }
  auto entry = record->exports->find(exportName);
  if (entry == record->exports->end()) {
    SetLastError(static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    return nullptr;
  }
  return entry->second;
}

bool FreeLibrary(HMODULE module) {
  ModuleTable& table = Table();
  std::lock_guard guard(table.lock);
  ModuleTag* record = FindLoaded(table, module);
  if (record == nullptr) {
    SetLastError(static_cast<DWORD>(ERROR_INVALID_HANDLE));
    return false;
  }
  if (--record->references == 0) table.loaded.erase(record->key);
  return true;
}

std::u16string GetModuleFileNameW(HMODULE module) {
  if (module == nullptr) return HostExecutablePath();
  ModuleTable& table = Table();
  std::lock_guard guard(table.lock);
  ModuleTag* record = FindLoaded(table, module);
  if (record == nullptr) {
    SetLastError(static_cast<DWORD>(ERROR_INVALID_HANDLE));
    return {};
  }
  return record->loadedPath;
}

bool SetDllDirectoryW(const char16_t* folder) {
  ModuleTable& table = Table();
  std::lock_guard guard(table.lock);
  table.dllDirectory = folder == nullptr ? std::u16string() : std::u16string(folder);
  return true;
}

std::u16string GetDllDirectory() {
  ModuleTable& table = Table();
  std::lock_guard guard(table.lock);
  return table.dllDirectory;
}

}  // namespace win
