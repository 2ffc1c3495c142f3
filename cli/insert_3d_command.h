// `vellumix insert-3d`: a 3D control for a model, at the start of a Word document.
#pragma once

#include <string>

namespace CLI {
class App;
}

namespace cli {

class Insert3DCommand {
 public:
  /// Adds the command to the application.
  explicit Insert3DCommand(CLI::App& app);
  bool Chosen() const;
  /// Inserts the model through the 3D control; the exit status.
  int Run() const;

 private:
  CLI::App* command_;
  std::string source_;
  std::string model_;
  std::string output_;
};

}  // namespace cli
