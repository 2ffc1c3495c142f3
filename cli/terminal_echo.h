// Typing that the terminal does not show, for as long as a guard lives.
#pragma once

#include <termios.h>

namespace cli {

/// Turns the echo of a terminal off and puts its settings back at the end; does nothing for a
/// descriptor that is no terminal.
class TerminalEchoOff {
 public:
  explicit TerminalEchoOff(int descriptor);
  ~TerminalEchoOff();
  TerminalEchoOff(const TerminalEchoOff&) = delete;
  TerminalEchoOff& operator=(const TerminalEchoOff&) = delete;

 private:
  int descriptor_;
  bool changed_ = false;
  termios saved_{};
};

}  // namespace cli
