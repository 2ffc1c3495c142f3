#include "cli/interrupt_as_cancel.h"

#include <csignal>

#include "standins/addin/session_hooks.h"

namespace cli {

namespace {

extern "C" void OnInterrupt(int) { standins::addin::RequestCancel(); }

}  // namespace

InterruptAsCancel::InterruptAsCancel() : previous_(std::signal(SIGINT, OnInterrupt)) {
  standins::addin::ClearCancel();
}

InterruptAsCancel::~InterruptAsCancel() { std::signal(SIGINT, previous_); }

}  // namespace cli
