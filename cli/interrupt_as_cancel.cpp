#include "cli/interrupt_as_cancel.h"

#include <unistd.h>

#include <csignal>

#include "standins/addin/session_hooks.h"
#include "standins/pdflib/documents/save_events.h"

namespace cli {

namespace {

/// Said once when Ctrl-C comes while the PDF is written out: the save runs to its end, and the
/// file it replaces stays whole until the new one is complete.
constexpr char kFinishingTheSave[] = "vellumix: finishing the save; the PDF is complete in a moment\n";
/// Ends the progress bar's line first, when there is one.
constexpr char kLineEnd[] = "\n";

volatile std::sig_atomic_t g_toldFinishing = 0;
volatile std::sig_atomic_t g_onTerminal = 0;

void Say(const char* text, size_t length) {
  const ssize_t written = ::write(STDERR_FILENO, text, length);
  (void)written;
}

extern "C" void OnInterrupt(int) {
  standins::addin::RequestCancel();
  if (!standins::pdflib::IsSaving() || g_toldFinishing != 0) return;
  g_toldFinishing = 1;
  if (g_onTerminal != 0) Say(kLineEnd, sizeof kLineEnd - 1);
  Say(kFinishingTheSave, sizeof kFinishingTheSave - 1);
}

}  // namespace

InterruptAsCancel::InterruptAsCancel() : previous_(std::signal(SIGINT, OnInterrupt)) {
  standins::addin::ClearCancel();
  g_toldFinishing = 0;
  g_onTerminal = ::isatty(STDERR_FILENO);
}

InterruptAsCancel::~InterruptAsCancel() { std::signal(SIGINT, previous_); }

}  // namespace cli
