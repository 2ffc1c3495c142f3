// What `secure` checks of the file before and after: the export reports nothing itself.
#pragma once

#include <optional>
#include <string>

namespace cli {

/// Why a file cannot be secured (missing, damaged, not a PDF, already encrypted); nothing when
/// it can.
std::optional<std::string> RefuseToSecure(const std::string& path);

/// Whether a file is encrypted, opens with `password` (the user's or the owner's), and refuses
/// to open without one when `needsPassword`.
bool IsSecured(const std::string& path, const std::string& password, bool needsPassword);

}  // namespace cli
