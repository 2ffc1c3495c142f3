// The progress bar of a conversion on a terminal; nothing when stderr is a pipe or a file.
#pragma once

#include <string_view>

namespace cli {

/// Draws the add-in's progress while it lives and clears the line at the end.
class ProgressBar {
 public:
  explicit ProgressBar(std::string_view documentName);
  ~ProgressBar();
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

 private:
  bool shown_;
};

}  // namespace cli
