// Temporary files and the outside checkers that the library's tests use.
#pragma once

#include <filesystem>
#include <string>

namespace pdflib_test {

/// A fresh folder under the system's temporary folder, removed at the end of the test.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  /// A path inside the folder.
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

/// What a command printed on standard output, and its exit status.
struct CommandResult {
  int status = -1;
  std::string output;
};

/// Runs a shell command, capturing standard output and standard error.
CommandResult Run(const std::string& command);

/// Whether `qpdf --check` finds the file clean.
bool QpdfCheckIsClean(const std::string& path, std::string* report = nullptr);

/// The structure tree as `pdfinfo -struct-text` prints it.
std::string StructText(const std::string& path);

/// Writes bytes to a file.
void WriteFile(const std::string& path, const std::string& bytes);
/// Reads a whole file.
std::string ReadFile(const std::string& path);

}  // namespace pdflib_test
