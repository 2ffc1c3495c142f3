// A fresh user profile for one test: its own home and XDG folders, and a registry read from them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace win {

/// While it lives, HOME and the XDG folders point into a new private folder, optionally holding a
/// settings file, and the registry is read again from there. At the end the previous variables
/// come back, the registry is read again from them and the folder is removed.
class ScopedUserProfile {
 public:
  /// A profile whose settings file holds `settingsReg` (no file when empty).
  explicit ScopedUserProfile(std::string_view settingsReg = {});
  ~ScopedUserProfile();
  ScopedUserProfile(const ScopedUserProfile&) = delete;
  ScopedUserProfile& operator=(const ScopedUserProfile&) = delete;

  /// The Linux path of the profile's home folder.
  const std::string& Home() const { return home_; }
  /// The Linux path of the profile's settings file, present or not.
  std::string SettingsFilePath() const;

 private:
  std::string home_;
  std::vector<std::pair<std::string, std::optional<std::string>>> savedVariables_;
};

}  // namespace win
