// Passwords come from files (or standard input), never from the command line, where any user
// of the machine could read them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cli {

/// The file name that reads standard input.
inline constexpr char kStandardInput[] = "-";

/// The first line of a file or of standard input ("-"), without its line end; nothing when it
/// cannot be read. When standard input is a terminal, `prompt` is shown on stderr and the typed
/// password is not echoed. The text is never echoed or logged.
std::optional<std::string> ReadPasswordFile(const std::string& file, std::string_view prompt);

}  // namespace cli
