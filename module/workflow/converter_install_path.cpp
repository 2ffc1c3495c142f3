#include "module/workflow/converter_install_path.h"

#include <mutex>

#include "platform/win/registry.h"

namespace vlmx {

namespace {

constexpr char16_t kAppPathsKey[] = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\PendKalv.exe";
constexpr char16_t kPathValue[] = u"Path";
// The value is read into 261 characters, as the converter's installer writes at most MAX_PATH.
constexpr size_t kBufferChars = 261;
constexpr size_t kMaxPathChars = 260;

std::u16string ReadInstallFolder() {
  win::HKEY key = nullptr;
  if (win::RegOpenKeyExW(win::HKEY_LOCAL_MACHINE, kAppPathsKey, win::KEY_QUERY_VALUE, &key) != 0) return {};
  char16_t buffer[kBufferChars] = {};
  win::DWORD size = sizeof buffer;
  win::DWORD type = 0;
  const win::LSTATUS status = win::RegQueryValueExW(key, kPathValue, &type, buffer, &size);
  win::RegCloseKey(key);
  if (status != 0) return {};
  std::u16string text(buffer, std::min<size_t>(size / sizeof(char16_t), kBufferChars - 1));
  text.resize(std::u16string_view(text.c_str()).size());
  if (!text.empty() && text.size() <= kMaxPathChars && text.back() == u'\\') text.pop_back();
  return text;
}

}  // namespace

std::u16string GetConverterInstallPath() {
  static std::mutex guard;
  static std::u16string cached;
  std::lock_guard lock(guard);
  if (cached.empty()) cached = ReadInstallFolder();
  return cached;
}

win::HMODULE FindOrLoadConverterSibling(std::u16string_view fileName, std::u16string_view relativePath) {
  if (win::HMODULE loaded = win::GetModuleHandleW(fileName)) return loaded;
  return win::LoadLibraryW(GetConverterInstallPath() + std::u16string(relativePath));
}

}  // namespace vlmx
