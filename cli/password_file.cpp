/*
 * Reads a password as the first line of a file, a pipe or the terminal, prompting only at a
 * terminal.
 */
#include "cli/password_file.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>

#include "cli/terminal_echo.h"

namespace cli {
namespace {

std::optional<std::string> FirstLine(std::istream& input) {
  std::string line;
  // An empty input gives nothing, while a blank first line gives an empty password.
  if (!std::getline(input, line) && line.empty()) return std::nullopt;
  // Files with Windows line ends would otherwise leave a carriage return in the password.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

/// A password typed at the terminal: asked for on stderr, not shown while it is typed.
std::optional<std::string> AskAtTerminal(std::string_view prompt) {
  std::fprintf(stderr, "%.*s", static_cast<int>(prompt.size()), prompt.data());
  std::fflush(stderr);
  // Echo stays off until the line has been read.
  const TerminalEchoOff quiet(STDIN_FILENO);
  return FirstLine(std::cin);
}

}  // namespace

std::optional<std::string> ReadPasswordFile(const std::string& file, std::string_view prompt) {
  if (file == kStandardInput)
    return ::isatty(STDIN_FILENO) != 0 ? AskAtTerminal(prompt) : FirstLine(std::cin);
  std::ifstream input(file, std::ios::binary);
  if (!input) return std::nullopt;
  return FirstLine(input);
}

}  // namespace cli
