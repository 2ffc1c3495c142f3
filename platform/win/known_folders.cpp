#include "platform/win/known_folders.h"

#include <sys/stat.h>

#include <cstdlib>
#include <optional>

#include "platform/win/paths.h"
#include "platform/win/xdg.h"

namespace win {

namespace {

constexpr unsigned kPrivateFolderMode = 0700;

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  return home != nullptr && home[0] == '/' ? std::string(home) : std::string();
}

std::string Below(const std::string& base, const char* name) { return base.empty() ? base : base + name; }

std::string NativeFolder(KnownFolder folder) {
  switch (folder) {
    case KnownFolder::LocalAppData:
      return Below(XdgFolderPath(XdgFolder::Data), "/vellumix");
    case KnownFolder::LocalAppDataLow:
      return Below(XdgFolderPath(XdgFolder::State), "/vellumix");
    case KnownFolder::RoamingAppData:
      return Below(XdgFolderPath(XdgFolder::Config), "/vellumix");
    case KnownFolder::Documents:
      return Below(HomeFolder(), "/Documents");
    case KnownFolder::Profile:
      return HomeFolder();
  }
  return {};
}

std::optional<KnownFolder> FolderOfCsidl(int csidl) {
  switch (csidl) {
    case CSIDL_PERSONAL:
      return KnownFolder::Documents;
    case CSIDL_APPDATA:
      return KnownFolder::RoamingAppData;
    case CSIDL_LOCAL_APPDATA:
      return KnownFolder::LocalAppData;
    case CSIDL_PROFILE:
      return KnownFolder::Profile;
    default:
      return std::nullopt;
  }
}

bool Lookup(KnownFolder folder, bool create, std::u16string* path) {
  const std::string native = NativeFolder(folder);
  if (native.empty()) return false;
  struct stat info {};
  const bool exists = ::stat(native.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
  if (!exists && (!create || !MakeNativeFolders(native, kPrivateFolderMode))) return false;
  *path = FromNativePath(native);
  return true;
}

}  // namespace

bool SHGetKnownFolderPath(KnownFolder folder, std::u16string* path) { return Lookup(folder, true, path); }

bool SHGetSpecialFolderPathW(int csidl, std::u16string* path, bool create) {
  const std::optional<KnownFolder> folder = FolderOfCsidl(csidl);
  return folder && Lookup(*folder, create, path);
}

}  // namespace win
