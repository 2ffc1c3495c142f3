// `vellumix insert-media`: a media player control for a clip, at the start of a Word document.
#pragma once

#include <string>

namespace CLI {
class App;
}

namespace cli {

class InsertMediaCommand {
 public:
  /// Adds the command to the application.
  explicit InsertMediaCommand(CLI::App& app);
  bool Chosen() const;
  /// Inserts the clip through the add-in's media dialog; the exit status.
  int Run() const;

 private:
  CLI::App* command_;
  std::string source_;
  std::string clip_;
  std::string output_;
  std::string poster_;
};

}  // namespace cli
