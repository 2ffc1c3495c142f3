// `vellumix video-settings`: the add-in's page of settings for the video clips that insert-media
// puts into documents.
#pragma once

namespace CLI {
class App;
}

namespace cli {

class VideoSettingsCommand {
 public:
  /// Adds the command to the application.
  explicit VideoSettingsCommand(CLI::App& app);
  bool Chosen() const;
  /// Asks the add-in for its video settings; the exit status.
  int Run() const;

 private:
  CLI::App* command_;
};

}  // namespace cli
