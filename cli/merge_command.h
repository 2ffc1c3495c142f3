// `vellumix merge`: a mail-merge main document and a CSV data source to one PDF per record,
// optionally each mailed (as an .eml file in an outbox) to the address its record holds.
#pragma once

#include <string>

namespace CLI {
class App;
}

namespace cli {

/// The `merge` command: its options, and its run once chosen.
class MergeCommand {
 public:
  /// Adds the command to the application.
  explicit MergeCommand(CLI::App& app);
  /// Whether the user chose this command.
  bool Chosen() const;
  /// Runs the merge; the exit status, with one line on stderr for each failure.
  int Run() const;

 private:
  CLI::App* command_;
  std::string main_;
  std::string data_;
  std::string outDir_;
  std::string mailField_;
};

}  // namespace cli
