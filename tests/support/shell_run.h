// Running the command line from a test: a shell command's status and joined output, quoting, the
// build folder and a file's bytes.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace test_support {

/// What a shell command gave: its exit status (-1 when it did not exit) and stdout with stderr.
struct RunResult {
  int status = -1;
  std::string output;
};

/// The text in single quotes, for paths without quotes of their own.
inline std::string Quoted(const std::string& text) { return "'" + text + "'"; }

/// The build folder that ctest names, or the current folder.
inline std::string BuildDir() {
  const char* build = std::getenv("VLMX_BUILD_DIR");
  return build != nullptr ? build : ".";
}

/// Runs a shell command with stderr joined to stdout.
inline RunResult RunShell(const std::string& command) {
  RunResult result;
  if (FILE* pipe = ::popen((command + " 2>&1").c_str(), "r")) {
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) result.output += buffer;
    const int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return result;
}

/// The whole file, or nothing when it cannot be read.
inline std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace test_support
