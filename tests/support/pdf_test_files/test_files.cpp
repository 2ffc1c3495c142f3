/*
 * Gives tests a scratch folder, whole-file reading and writing, and outside tools run through the
 * shell. The PDF checks put the path in single quotes and go through Run, so a path must not hold
 * a single quote itself.
 */
#include "tests/support/pdf_test_files/test_files.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

namespace pdflib_test {

ScratchFolder::ScratchFolder() {
  std::random_device random;
  path_ = std::filesystem::temp_directory_path() / ("pdflib-test-" + std::to_string(random()));
  std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

// When the pipe cannot be opened, the result keeps status -1 and empty output.
CommandResult Run(const std::string& command) {
  CommandResult result;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 4096> buffer{};
  size_t read = 0;
  while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), read);
  result.status = pclose(pipe);
  return result;
}

// Needs both a zero status and qpdf's own sentence. The report is filled before the verdict, so a
// failing test can print it.
bool QpdfCheckIsClean(const std::string& path, std::string* report) {
  const CommandResult result = Run("qpdf --check '" + path + "'");
  if (report != nullptr) *report = result.output;
  return result.status == 0 && result.output.find("No syntax or stream encoding errors") != std::string::npos;
}

std::string StructText(const std::string& path) { return Run("pdfinfo -struct-text '" + path + "'").output; }

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace pdflib_test
