/*
 * Points the process at a new home folder and reloads the registry from it, then undoes both on
 * destruction. The variables belong to the whole process, so other threads see the change and two
 * profiles must end in the reverse order of their making.
 */
#include "platform/win/scoped_user_profile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/win/registry.h"

namespace win {

namespace {

constexpr const char* kProfileVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                                             "XDG_CACHE_HOME"};

std::string MakePrivateFolder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern =
      std::string(base != nullptr && base[0] == '/' ? base : "/tmp") + "/vellumix-profile-XXXXXX";
  // mkdtemp replaces the X's in place, so the pattern afterwards is the folder's real path.
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make a folder for the user profile");
  return pattern;
}

void SetVariable(const char* name, const std::optional<std::string>& value) {
  if (value) {
    ::setenv(name, value->c_str(), 1);
  } else {
    ::unsetenv(name);
  }
}

}  // namespace

ScopedUserProfile::ScopedUserProfile(std::string_view settingsReg) : home_(MakePrivateFolder()) {
  for (const char* name : kProfileVariables) {
    const char* value = std::getenv(name);
    // Keeps an unset variable apart from an empty one, so that it is unset again at the end.
    savedVariables_.emplace_back(name, value == nullptr ? std::nullopt : std::optional<std::string>(value));
  }
  ::setenv("HOME", home_.c_str(), 1);
  for (const char* name : kProfileVariables) {
    if (std::string_view(name) != "HOME") ::unsetenv(name);
  }
  if (!settingsReg.empty()) {
    std::filesystem::create_directories(std::filesystem::path(SettingsFilePath()).parent_path());
    // The temporary stream is closed at the end of this statement, so the text is on file before
    // the registry is read.
    std::ofstream(SettingsFilePath(), std::ios::binary) << settingsReg;
  }
  ReloadRegistry();
}

ScopedUserProfile::~ScopedUserProfile() {
  // The variables come back before the reload, which would otherwise read this profile again.
  for (const auto& [name, value] : savedVariables_) SetVariable(name.c_str(), value);
  ReloadRegistry();
  std::error_code ignored;
  std::filesystem::remove_all(home_, ignored);
}

std::string ScopedUserProfile::SettingsFilePath() const { return home_ + "/.config/vellumix/settings.reg"; }

}  // namespace win
