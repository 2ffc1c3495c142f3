/*
 * Runs the PDF command-line tools through the shell and lists folders, so that a caller can judge
 * what a run left behind. Run starts the processes: IsReadablePdf goes by the status it returns,
 * TreeOf by the output. The folder functions return names in directory order, which is
 * unspecified, and FirstDifference turns two texts into a short message. No state is kept between
 * calls.
 */
#include "tests/faults/sweep/run_checks.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/win/paths.h"
#include "platform/win/temp_folder.h"

namespace faults {
namespace {

/// qpdf's exit status for a file that it read with warnings only.
constexpr int kQpdfWarnings = 3;
constexpr int kContextLines = 3;

struct CommandResult {
  // Stays -1 when the pipe cannot be opened or the command does not exit normally, so it matches
  // neither 0 nor kQpdfWarnings.
  int status = -1;
  std::string output;
};

CommandResult Run(const std::string& command) {
  CommandResult result;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  size_t read = 0;
  while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, read);
  // Comes after the output is read to its end: closing the pipe earlier could end a child that is
  // still writing.
  const int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::string Excerpt(const std::vector<std::string>& lines, size_t from) {
  std::string excerpt;
  for (size_t at = from; at < lines.size() && at < from + kContextLines; ++at)
    excerpt += "  " + lines[at] + "\n";
  return excerpt;
}

}  // namespace

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool IsReadablePdf(const std::string& path) {
  const int qpdf = Run("qpdf --check '" + path + "'").status;
  if (qpdf != 0 && qpdf != kQpdfWarnings) return false;
  return Run("pdfinfo '" + path + "'").status == 0;
}

std::string TreeOf(const std::string& pdf) {
  return Run("pdfinfo -struct-text '" + pdf + "' 2>/dev/null").output;
}

std::vector<std::string> StrayFiles(const std::string& folder, const std::set<std::string>& expected) {
  std::vector<std::string> stray;
  std::error_code error;
  // With the error code, a folder that cannot be opened yields no entries and so an empty result.
  // Subfolders are neither reported nor entered.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_directory() && !expected.contains(name)) stray.push_back(name);
  }
  return stray;
}

std::vector<std::string> TemporaryLeftovers() {
  const std::optional<std::string> folder = win::ToNativePath(win::GetTempPathW());
  std::vector<std::string> left;
  if (!folder) return left;
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(*folder, error))
    left.push_back(std::filesystem::relative(entry.path(), *folder).string());
  return left;
}

std::string FirstDifference(const std::string& expected, const std::string& actual) {
  const std::vector<std::string> want = Lines(expected), got = Lines(actual);
  size_t at = 0;
  while (at < want.size() && at < got.size() && want[at] == got[at]) ++at;
  return "line " + std::to_string(at + 1) + ", expected:\n" + Excerpt(want, at) + "got:\n" + Excerpt(got, at);
}

}  // namespace faults
