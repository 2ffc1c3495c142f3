// Runs the command line of the build tree as a user does, and captures what it says.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace cli_test {

struct Outcome {
  int status = -1;
  std::string errors;
};

// The command line in the build tree: beside its sources' folder, or where the preset puts
// every program.
inline std::string VellumixBinary() {
  namespace fs = std::filesystem;
  const char* build = std::getenv("VLMX_BUILD_DIR");
  const fs::path root = build ? build : ".";
  return fs::exists(root / "cli" / "vellumix") ? (root / "cli" / "vellumix").string()
                                               : (root / "vellumix").string();
}

// Runs a shell command and captures what it prints.
inline Outcome RunCaptured(const std::string& command) {
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return outcome;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) outcome.errors += buffer;
  const int raw = pclose(pipe);
  outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return outcome;
}

// Runs vellumix with `arguments` after `environment` ("NAME=value ..."), stdin and stdout closed
// to a pipe, stderr captured.
inline Outcome RunVellumix(const std::string& arguments, const std::string& environment = "") {
  return RunCaptured(environment + " '" + VellumixBinary() + "' " + arguments +
                     " 2>&1 >/dev/null </dev/null");
}

// Runs vellumix with `arguments`, stdin closed; stdout and stderr captured together.
inline Outcome RunVellumixPrinting(const std::string& arguments) {
  return RunCaptured("'" + VellumixBinary() + "' " + arguments + " 2>&1 </dev/null");
}

}  // namespace cli_test
