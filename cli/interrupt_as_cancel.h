// Ctrl-C as the user's cancel: while a guard lives, SIGINT asks the running conversion or merge
// to stop at its next progress report, which the module then ends as cancelled. The save of the
// PDF has no report to stop at: Ctrl-C then says that the save is being finished.
#pragma once

namespace cli {

/// Turns SIGINT into a cancel request for as long as it lives, and puts the previous handler
/// back at the end.
class InterruptAsCancel {
 public:
  InterruptAsCancel();
  ~InterruptAsCancel();
  InterruptAsCancel(const InterruptAsCancel&) = delete;
  InterruptAsCancel& operator=(const InterruptAsCancel&) = delete;

 private:
  void (*previous_)(int);
};

}  // namespace cli
