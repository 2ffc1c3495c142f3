#include "module/logging/log_file_path.h"

#include "module/logging/host_product.h"
#include "module/logging/process_cache.h"
#include "platform/win/known_folders.h"
#include "platform/win/text.h"

namespace vlmx::PendLogManager {

namespace {

std::string CachedLocalLowFolder() {
  static ProcessCached<std::string> folder;
  return folder.Get(&GetLocalLowFolder);
}

}  // namespace

std::string WideToUtf8(std::u16string_view text) {
  return text.empty() ? std::string() : win::Utf16ToUtf8(text);
}

std::string GetLocalLowFolder() {
  std::u16string folder;
  if (!win::SHGetKnownFolderPath(win::KnownFolder::LocalAppDataLow, &folder)) return {};
  return WideToUtf8(folder);
}

std::string GetLogFilePath(std::string_view processName) {
  const std::string folder = CachedLocalLowFolder();
  if (folder.empty()) return {};
  return folder + "\\Orvel\\Pendrix\\" + "QX" + "\\" + GetInstalledProductName() + "\\PendLog\\" +
         std::string(processName) + "log.txt";
}

}  // namespace vlmx::PendLogManager
