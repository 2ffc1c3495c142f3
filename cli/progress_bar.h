// The progress bar of a conversion on a terminal; nothing when stderr is a pipe or a file.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace standins::pdflib {
class SaveObservation;
}  // namespace standins::pdflib

namespace cli {

/// Draws the add-in's progress while it lives and clears the line at the end: one figure, the
/// whole conversion's, beside the stage at hand; at 100 % "Finishing the PDF", then "Saving the
/// PDF" while the file is written.
class ProgressBar {
 public:
  explicit ProgressBar(std::string_view documentName);
  ~ProgressBar();
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

 private:
  class Line;
  std::shared_ptr<Line> line_;
  std::unique_ptr<standins::pdflib::SaveObservation> saving_;
};

/// A stage's text without the count of its own progress: "Marking notes: 12 percent" is
/// "Marking notes"; any other text as it stands.
std::string StageName(std::string_view text);

}  // namespace cli
