/*
 * Runs the converter, Python and the checker for the tests through one shell call that returns
 * exit status and output together, so callers quote each argument before joining it into a
 * command.
 */
#include "tests/e2e/conformance/vellumix_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace conformance {

CommandResult Shell(const std::string& command) {
  CommandResult result;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) result.output += buffer;
  const int raw = ::pclose(pipe);
  // The status is the shell's own exit code, or -1 if a signal ended the shell.
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

std::string VellumixBinary() {
  const char* build = std::getenv("VLMX_BUILD_DIR");
  return std::string(build != nullptr ? build : ".") + "/vellumix";
}

CommandResult Python(const std::string& pdf, const std::string& script) {
  // The process ID keeps test processes running side by side from overwriting each other's script.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("vlmx-check-" + std::to_string(::getpid()) + ".py");
  // The temporary stream closes at the end of this statement, so the script is fully written
  // before Python reads it.
  std::ofstream(file) << "import sys, pikepdf\npdf = pikepdf.open(sys.argv[1])\n" << script;
  CommandResult result = Shell("/usr/bin/python3 " + Quoted(file.string()) + " " + Quoted(pdf));
  std::filesystem::remove(file);
  return result;
}

bool HasPikepdf() { return Shell("/usr/bin/python3 -c 'import pikepdf, lxml'").status == 0; }

// `files` goes into the command unchanged, so the caller quotes each path.
CommandResult CheckConformance(const std::string& files) {
  const std::string checker = std::string(VLMX_SOURCE_DIR) + "/tests/e2e/conformance/check_conformance.py";
  return Shell("/usr/bin/python3 " + Quoted(checker) + " " + files);
}

// GoogleTest parameter names must be non-empty and alphanumeric: "--pdfa 1b" becomes "pdfa1b", and
// "" becomes "Defaults".
std::string OptionsTestName(const char* options) {
  std::string name;
  for (const char* c = options; *c != '\0'; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name.empty() ? std::string("Defaults") : name;
}

}  // namespace conformance
