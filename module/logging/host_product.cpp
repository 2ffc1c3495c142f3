#include "module/logging/host_product.h"

#include <optional>

#include "module/logging/host_keys.h"
#include "module/logging/process_cache.h"
#include "platform/win/case.h"
#include "platform/win/error_codes.h"
#include "platform/win/module_table.h"
#include "platform/win/registry.h"

namespace vlmx {

namespace {

constexpr size_t kModulePathChars = 260;
constexpr size_t kInstallPathChars = 261;
constexpr std::u16string_view kMicrosoft = u"microsoft";
constexpr size_t kShortestMicrosoftFolder = 9;

/// The default value of an install-path key when it is a non-empty REG_SZ, in lower case.
std::optional<std::u16string> ReadInstallPath(std::u16string_view keyPath) {
  win::HKEY key = nullptr;
  if (win::RegOpenKeyExW(win::HKEY_LOCAL_MACHINE, keyPath, win::KEY_QUERY_VALUE, &key) !=
      win::ERROR_SUCCESS) {
    return std::nullopt;
  }
  char16_t buffer[kInstallPathChars] = {};
  win::DWORD size = sizeof(buffer);
  win::DWORD type = 0;
  const bool read = win::RegQueryValueExW(key, u"", &type, buffer, &size) == win::ERROR_SUCCESS;
  win::RegCloseKey(key);
  const std::u16string path =
      win::ToLowerAscii(std::u16string(buffer, std::u16string_view(buffer, kInstallPathChars).find(u'\0')));
  if (!read || type != win::REG_SZ || path.empty()) return std::nullopt;
  return path;
}

std::u16string CachedExecutableFolder() {
  static ProcessCached<std::u16string> folder;
  return folder.Get(&GetHostExecutableFolder);
}

}  // namespace

std::u16string GetHostExecutableFolder() {
  const std::u16string path = win::GetModuleFileNameW(nullptr).substr(0, kModulePathChars - 1);
  const size_t slash = path.rfind(u'\\');
  return slash == std::u16string::npos ? path : path.substr(0, slash);
}

std::string DetectHostProduct() {
  const std::u16string folder = win::ToLowerAscii(CachedExecutableFolder());
  if (auto viewer = ReadInstallPath(keys::kViewerInstallPath); viewer && folder.starts_with(*viewer)) {
    return std::string(keys::kViewerWord);
  }
  const std::optional<std::u16string> product = ReadInstallPath(keys::kProductInstallPath);
  if (!product) return std::string(keys::kViewerWord);
  if (folder.starts_with(*product)) return std::string(keys::kProductWord);
  const bool inMicrosoftFolder =
      folder.size() >= kShortestMicrosoftFolder && folder.find(kMicrosoft) != std::u16string::npos;
  return std::string(inMicrosoftFolder ? keys::kProductWord : keys::kViewerWord);
}

std::string GetHostProductName() {
  static ProcessCached<std::string> product;
  return product.Get(&DetectHostProduct);
}

std::string GetInstalledProductName() {
  static ProcessCached<std::string> product;
  return product.Get(&DetectHostProduct);
}

}  // namespace vlmx
