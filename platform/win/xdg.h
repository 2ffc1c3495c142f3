// The user's base folders as the XDG Base Directory rules name them, as Linux paths.
#pragma once

#include <string>

namespace win {

/// The four per-user base folders.
enum class XdgFolder { Config, Data, State, Cache };

/// The folder from its XDG_*_HOME variable (when absolute), else its default under $HOME; empty
/// when neither is set.
std::string XdgFolderPath(XdgFolder folder);

/// Makes a folder and those above it that are missing, new ones with the given mode; true when the
/// folder exists afterwards.
bool MakeNativeFolders(const std::string& path, unsigned mode);

}  // namespace win
