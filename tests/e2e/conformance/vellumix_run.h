// Running the command line and the PDF readers beside it from a test.
#pragma once

#include <string>

namespace conformance {

/// The output of a shell command (stderr joined) and its exit status.
struct CommandResult {
  int status = -1;
  std::string output;
};

/// Runs a shell command.
CommandResult Shell(const std::string& command);
/// A text in single quotes for the shell.
std::string Quoted(const std::string& text);
/// The vellumix binary of the build under test.
std::string VellumixBinary();
/// Runs a pikepdf script on a file, in which `pdf` is the opened document; empty status -1 when
/// pikepdf is not installed.
CommandResult Python(const std::string& pdf, const std::string& script);
/// Whether the system's Python has pikepdf and lxml.
bool HasPikepdf();
/// Runs the project's conformance checker on files (a shell word list); status 1 when a rule broke.
CommandResult CheckConformance(const std::string& files);
/// A test name for command-line options: their letters and digits, "Defaults" for none.
std::string OptionsTestName(const char* options);

}  // namespace conformance
