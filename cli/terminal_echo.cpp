/*
 * Saves the terminal's settings, turns echo off, and restores them on destruction only if the
 * change succeeded.
 */
#include "cli/terminal_echo.h"

#include <unistd.h>

namespace cli {

TerminalEchoOff::TerminalEchoOff(int descriptor) : descriptor_(descriptor) {
  if (::tcgetattr(descriptor_, &saved_) != 0) return;
  termios quiet = saved_;
  quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  // The newline is still shown, so later output starts on a fresh line.
  quiet.c_lflag |= ECHONL;
  changed_ = ::tcsetattr(descriptor_, TCSAFLUSH, &quiet) == 0;
}

TerminalEchoOff::~TerminalEchoOff() {
  if (changed_) ::tcsetattr(descriptor_, TCSAFLUSH, &saved_);
}

}  // namespace cli
