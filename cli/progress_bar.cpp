/*
 * Keeps one line on stderr up to date from two sources: the add-in's progress reports and the PDF
 * library's save notices. Both callbacks feed one shared Line, which remembers the last position
 * and stage, so either source can redraw the whole line. They are hooked up only when stderr is a
 * terminal.
 */
#include "cli/progress_bar.h"

#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <string>

#include "platform/win/text.h"
#include "standins/addin/session_hooks.h"
#include "standins/pdflib/documents/save_events.h"

namespace cli {

namespace {

constexpr int kBarWidth = 30;
/// The stages after the last progress report, which report nothing of their own: the finishing
/// passes over the drawn PDF, then writing it out.
constexpr char kFinishingStage[] = "Finishing the PDF";
constexpr char kSavingStage[] = "Saving the PDF";
constexpr float kComplete = 100.0f;
/// The end of a stage's text that counts its own progress ("Marking notes: 12 percent").
constexpr std::string_view kStagePercent = " percent";

}  // namespace

std::string StageName(std::string_view text) {
  if (!text.ends_with(kStagePercent)) return std::string(text);
  text.remove_suffix(kStagePercent.size());
  // With the suffix gone, "Marking notes: 12" has its last non-digit at the space before 12. The
  // cut leaves "Marking notes: ", and the loop drops the space and the colon.
  const size_t digits = text.find_last_not_of("0123456789");
  // Text that is all digits, or has no digits before the suffix, counts nothing, so the suffix is
  // put back.
  if (digits == std::string_view::npos || digits + 1 == text.size())
    return std::string(text) + std::string(kStagePercent);
  text = text.substr(0, digits + 1);
  while (!text.empty() && (text.back() == ' ' || text.back() == ':')) text.remove_suffix(1);
  return std::string(text);
}

class ProgressBar::Line {
 public:
  explicit Line(std::string name) : name_(std::move(name)) {}

  void Report(float position, std::u16string_view text) {
    const std::lock_guard guard(lock_);
    position_ = position;
    // A report without text moves the bar and keeps the stage shown before.
    if (!text.empty()) stage_ = StageName(win::Utf16ToUtf8(text));
    if (position >= kComplete) stage_ = kFinishingStage;
    Draw();
  }

  void Saving(bool saving) {
    const std::lock_guard guard(lock_);
    if (saving) stage_ = kSavingStage;
    Draw();
  }

 private:
  void Draw() const {
    const int filled = static_cast<int>(position_ * kBarWidth / 100.0f);
    std::string bar(static_cast<size_t>(filled), '#');
    bar.resize(kBarWidth, '.');
    // The carriage return redraws in place; padding and cutting the stage to 30 lets a short stage
    // cover a longer one.
    std::fprintf(stderr, "\r%s [%s] %3d%% %-30.30s", name_.c_str(), bar.c_str(), static_cast<int>(position_),
                 stage_.c_str());
    std::fflush(stderr);
  }

  std::mutex lock_;
  std::string name_;
  float position_ = 0;
  std::string stage_;
};

ProgressBar::ProgressBar(std::string_view documentName) {
  if (::isatty(STDERR_FILENO) == 0) return;
  line_ = std::make_shared<Line>(std::string(documentName));
  standins::addin::SetProgressObserver(
      [line = line_](float position, std::u16string_view text) { line->Report(position, text); });
  saving_ = std::make_unique<standins::pdflib::SaveObservation>(
      [line = line_](bool saving) { line->Saving(saving); });
}

ProgressBar::~ProgressBar() {
  if (!line_) return;
  // Both sources are unhooked before the line is cleared, or a late report would draw it again.
  saving_.reset();
  standins::addin::SetProgressObserver(nullptr);
  std::fputs("\r\033[K", stderr);
}

}  // namespace cli
