// `vellumix secure`: password security on an existing PDF, in place.
#pragma once

#include <string>

#include "cli/security_arguments.h"

namespace CLI {
class App;
}

namespace cli {

/// The `secure` command: its options, and its run once chosen.
class SecureCommand {
 public:
  /// Adds the command to the application.
  explicit SecureCommand(CLI::App& app);
  /// Whether the user chose this command.
  bool Chosen() const;
  /// Secures the file; the exit status, with one line on stderr for a failure.
  int Run() const;

 private:
  CLI::App* command_;
  std::string file_;
  SecurityArguments security_;
};

}  // namespace cli
