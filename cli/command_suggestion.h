// A near miss of a command's name, such as "conver", answered with the command that was meant.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

/// The command nearest to `typed` (a prefix of it, or at most two edits away); nothing when no
/// command is that near.
std::optional<std::string> NearestCommand(std::string_view typed, const std::vector<std::string>& commands);

}  // namespace cli
