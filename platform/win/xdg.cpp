/*
 * Looks up a per-user base folder from environment variables and, separately, creates a chain of
 * folders on disk. The lookup never touches the disk, so the path it returns may not exist yet.
 */
#include "platform/win/xdg.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

namespace win {

namespace {

struct XdgRule {
  const char* variable;
  const char* fallbackBelowHome;
};

XdgRule RuleOf(XdgFolder folder) {
  switch (folder) {
    case XdgFolder::Config:
      return {"XDG_CONFIG_HOME", "/.config"};
    case XdgFolder::Data:
      return {"XDG_DATA_HOME", "/.local/share"};
    case XdgFolder::State:
      return {"XDG_STATE_HOME", "/.local/state"};
    case XdgFolder::Cache:
      return {"XDG_CACHE_HOME", "/.cache"};
  }
  return {"XDG_CONFIG_HOME", "/.config"};
}

}  // namespace

std::string XdgFolderPath(XdgFolder folder) {
  const XdgRule rule = RuleOf(folder);
  const char* value = std::getenv(rule.variable);
  if (value != nullptr && value[0] == '/') return value;
  const char* home = std::getenv("HOME");
  // A relative HOME counts as unset. With HOME=/home/u and no XDG_CACHE_HOME, Cache gives
  // /home/u/.cache.
  if (home == nullptr || home[0] != '/') return {};
  return std::string(home) + rule.fallbackBelowHome;
}

bool MakeNativeFolders(const std::string& path, unsigned mode) {
  if (path.empty()) return false;
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
  const size_t slash = path.find_last_of('/');
  // Parents come first because mkdir makes one level only; slash > 0 ends the recursion below the
  // root.
  if (slash != std::string::npos && slash > 0 && !MakeNativeFolders(path.substr(0, slash), mode))
    return false;
  // For "/a/b/" the recursion has already made "/a/b", so EEXIST here still means success.
  return ::mkdir(path.c_str(), static_cast<mode_t>(mode)) == 0 || errno == EEXIST;
}

}  // namespace win
