// The user's settings file: where it is, reading it, and replacing it atomically.
#pragma once

#include <optional>
#include <string>

#include "platform/win/registry/operation.h"

namespace win::registry {

/// What reading the user's file gave.
struct OverlayContents {
  Operations operations;
  /// Why the file was not taken, with its path and line; nothing when it was taken or is absent.
  std::optional<std::string> error;
};

/// The Linux path of the file: $XDG_CONFIG_HOME/vellumix/settings.reg, empty without a home.
std::string OverlayFilePath();

/// Reads and parses the file; an absent file gives no operations and no error.
OverlayContents ReadOverlayFile(const std::string& path);

/// Replaces the file with the text through a temporary file and a rename, making its folder (mode
/// 0700) when missing; the reason when it fails.
std::optional<std::string> ReplaceOverlayFile(const std::string& path, const std::string& text);

}  // namespace win::registry
