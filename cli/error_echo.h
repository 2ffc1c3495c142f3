// A debug mode of the command line: every error that the module or a stand-in swallows, and every
// gap in the stand-ins, is printed on stderr as it is reported.
#pragma once

#include <memory>

namespace com {
class ScopedErrorObserver;
}  // namespace com

namespace cli {

/// Set to any value but "0" to print the reports.
inline constexpr char kErrorEchoVariable[] = "VELLUMIX_ERRORS";

/// Prints the reports made while it lives, when the environment asks for them.
class ErrorEcho {
 public:
  ErrorEcho();
  ~ErrorEcho();
  ErrorEcho(const ErrorEcho&) = delete;
  ErrorEcho& operator=(const ErrorEcho&) = delete;

 private:
  class Printer;
  std::unique_ptr<Printer> printer_;
};

/// Whether the environment asks for the reports.
bool ErrorEchoWanted();

}  // namespace cli
