/*
 * Runs the add-in's video settings call against a freshly started Word and reports whether a
 * settings page was asked for. The page arrives through an observer, not as a result of the call,
 * so the observer is in place before the add-in is installed and is removed when Run returns.
 */
#include "cli/video_settings_command.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "cli/error_echo.h"
#include "cli/host_process.h"
#include "cli/result_text.h"
#include "cli/word_session.h"
#include "module/include/exports.h"
#include "platform/com/error.h"
#include "platform/win/text.h"
#include "standins/addin/install.h"
#include "standins/addin/session_hooks.h"

namespace cli {

namespace {

/// Prints the page the add-in was asked to show; it has no window here to show it in.
class PrintedSettingsPage {
 public:
  PrintedSettingsPage() {
    // The callback holds this object's address, which is why the class cannot be copied and why
    // the destructor takes the observer away.
    standins::addin::SetSettingsPageObserver([this](std::u16string_view wordTag, int32_t page) {
      shown_ = true;
      std::printf("The add-in's video settings (page %d, for Word %s) have no window to open in here.\n",
                  page, win::Utf16ToUtf8(std::u16string(wordTag)).c_str());
    });
  }
  ~PrintedSettingsPage() { standins::addin::SetSettingsPageObserver(nullptr); }
  PrintedSettingsPage(const PrintedSettingsPage&) = delete;
  PrintedSettingsPage& operator=(const PrintedSettingsPage&) = delete;

  bool Shown() const { return shown_; }

 private:
  bool shown_ = false;
};

}  // namespace

VideoSettingsCommand::VideoSettingsCommand(CLI::App& app)
    : command_(app.add_subcommand("video-settings", "Show the add-in's settings for inserted video clips")) {}

bool VideoSettingsCommand::Chosen() const { return command_->parsed(); }

int VideoSettingsCommand::Run() const {
  const ErrorEcho echo;
  const PrintedSettingsPage page;
  standins::addin::Install();
  InstallHostProducts();
  com::Ptr<com::IDispatch> word;
  // Only the start of Word is guarded: a com::Error here becomes a message and the failure status,
  // and there is no Word to quit yet.
  try {
    word = StartWord();
  } catch (const com::Error& error) {
    std::fprintf(stderr, "vellumix: video-settings: Word cannot start (%s)\n", error.what());
    return kExitFailure;
  }
  VellumixShowVideoSettings(word.Get());
  QuitWord(word.Get());
  // Word has been quit by now on both outcomes; the status rests on the observer alone.
  if (page.Shown()) return kExitSuccess;
  std::fprintf(stderr, "vellumix: video-settings: the add-in showed no settings\n");
  return kExitFailure;
}

}  // namespace cli
