// The file that a path names once its symbolic links are followed, for writers that must
// replace that file rather than the link.
#pragma once

#include <filesystem>
#include <optional>

namespace win {

/// The end of the chain of symbolic links that `path` starts (`path` itself when it is no
/// link); the end need not exist. Nothing when the chain does not end within the links that
/// the system follows in one path.
std::optional<std::filesystem::path> LinkChainEnd(const std::filesystem::path& path);

}  // namespace win
