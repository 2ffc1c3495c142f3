// "-" where a file is meant. Only a password may come from standard input; no document, data
// source or media is read from it and no PDF or document is written to standard output, so "-"
// anywhere else is refused before any work starts rather than taken as a file of that name.
#pragma once

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace cli {

/// Why the parsed command may not run: the first of its options or positionals that was given
/// "-", unless it is a password file.
std::optional<std::string> RefuseStandardStreams(const CLI::App& command);

}  // namespace cli
