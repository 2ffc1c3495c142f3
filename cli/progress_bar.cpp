#include "cli/progress_bar.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/win/text.h"
#include "standins/addin/session_hooks.h"

namespace cli {

namespace {

constexpr int kBarWidth = 30;

void Draw(const std::string& name, float position, std::u16string_view text) {
  const int filled = static_cast<int>(position * kBarWidth / 100.0f);
  std::string bar(static_cast<size_t>(filled), '#');
  bar.resize(kBarWidth, '.');
  std::fprintf(stderr, "\r%s [%s] %3d%% %-30.30s", name.c_str(), bar.c_str(), static_cast<int>(position),
               win::Utf16ToUtf8(text).c_str());
  std::fflush(stderr);
}

}  // namespace

ProgressBar::ProgressBar(std::string_view documentName) : shown_(::isatty(STDERR_FILENO) != 0) {
  if (!shown_) return;
  std::string name(documentName);
  standins::addin::SetProgressObserver(
      [name](float position, std::u16string_view text) { Draw(name, position, text); });
}

ProgressBar::~ProgressBar() {
  if (!shown_) return;
  standins::addin::SetProgressObserver(nullptr);
  std::fputs("\r\033[K", stderr);
}

}  // namespace cli
