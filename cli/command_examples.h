// The examples that close each command's help: the top-level help shows one or two of every
// command, a command's own help only its own.
#pragma once

namespace CLI {
class App;
}

namespace cli {

/// Gives the application its examples, and each command that this file knows its own.
void AddExamples(CLI::App& app);

}  // namespace cli
