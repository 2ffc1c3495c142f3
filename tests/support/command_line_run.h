// Converting by the command line from a test: a scratch folder of the process's own, and
// `vellumix convert` run on a file in it.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "tests/support/shell_run.h"

namespace test_support {

/// A folder of this process's own under the temporary folder ("<stem>-<pid>"), made when the
/// guard is, and removed with all it holds when the guard goes, however the test ends.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& stem)
      : path_(std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

/// Writes `bytes` to `path`, replacing what was there.
inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

/// Runs `vellumix convert OPTIONS SOURCE -o PDF` from the build folder, with `environment`
/// ("NAME=value ...") before it.
inline RunResult RunConvert(const std::filesystem::path& source, const std::filesystem::path& pdf,
                            const std::string& options = "", const std::string& environment = "") {
  std::string command = environment.empty() ? "" : environment + " ";
  command += Quoted(BuildDir() + "/vellumix") + " convert";
  if (!options.empty()) command += " " + options;
  return RunShell(command + " " + Quoted(source.string()) + " -o " + Quoted(pdf.string()));
}

/// The tag tree of `pdf` as `pdfinfo -struct-text` prints it, without its warnings.
inline std::string StructText(const std::filesystem::path& pdf) {
  return RunShell("pdfinfo -struct-text " + Quoted(pdf.string()) + " 2>/dev/null").output;
}

}  // namespace test_support
