// The user's known folders, mapped onto the XDG base folders:
//   LocalAppData    -> $XDG_DATA_HOME/vellumix      RoamingAppData -> $XDG_CONFIG_HOME/vellumix
//   LocalAppDataLow -> $XDG_STATE_HOME/vellumix     Documents      -> $HOME/Documents
//   Profile         -> $HOME
#pragma once

#include <string>

namespace win {

/// The known folders the module asks for.
enum class KnownFolder { LocalAppData, LocalAppDataLow, RoamingAppData, Documents, Profile };

/// The folder as a Windows path without trailing backslash, made (mode 0700) when missing, as a
/// Windows user's folders always exist; false when the user has no home.
bool SHGetKnownFolderPath(KnownFolder folder, std::u16string* path);

/// The shell's numbers of the same folders.
inline constexpr int CSIDL_PERSONAL = 0x05;
inline constexpr int CSIDL_APPDATA = 0x1A;
inline constexpr int CSIDL_LOCAL_APPDATA = 0x1C;
inline constexpr int CSIDL_PROFILE = 0x28;

/// The older form by number; `create` makes the folder when missing. False for other numbers.
bool SHGetSpecialFolderPathW(int csidl, std::u16string* path, bool create);

}  // namespace win
