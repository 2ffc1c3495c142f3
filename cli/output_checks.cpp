/*
 * Decides before any conversion whether the source can be read and the output written, returning a
 * cause in words or nothing. Symbolic links are followed first, so the checks look at the file and
 * folder that would really be written. The output check can change the disk: it makes a missing
 * folder, but only once the path itself has passed.
 */
#include "cli/output_checks.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/win/link_chain.h"

namespace cli {

namespace fs = std::filesystem;

namespace {

// Made absolute first, so that a bare "out.pdf" gives the working folder and not an empty path.
fs::path FolderOf(const fs::path& path) {
  const fs::path parent = fs::absolute(path).parent_path();
  return parent.empty() ? fs::current_path() : parent;
}

bool IsSameFile(const fs::path& a, const fs::path& b) {
  std::error_code error;
  // Catches hard and symbolic links to the same file, which differ in name. It needs an existing
  // output; otherwise the resolved paths are compared.
  if (fs::exists(b, error) && fs::equivalent(a, b, error)) return true;
  return fs::weakly_canonical(a, error) == fs::weakly_canonical(b, error);
}

/// What a path that is not a regular file is, in the user's words.
const char* KindName(fs::file_type type) {
  switch (type) {
    case fs::file_type::directory:
      return "a folder";
    case fs::file_type::fifo:
      return "a pipe";
    case fs::file_type::socket:
      return "a socket";
    case fs::file_type::block:
    case fs::file_type::character:
      return "a device";
    default:
      break;
  }
  return "not a regular file";
}

std::optional<std::string> MakeFolder(const fs::path& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return std::nullopt;
  fs::create_directories(folder, error);
  // Success is judged by the folder being there afterwards, not by what the call reported.
  if (!fs::is_directory(folder)) {
    const std::string cause = error ? error.message() : "it is not a folder";
    return "the output folder " + folder.string() + " cannot be made: " + cause;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> RefuseNonFile(const std::string& path, const std::string& role) {
  const std::optional<fs::path> end = win::LinkChainEnd(path);
  if (!end) return std::string("the symbolic links go round in a circle");
  std::error_code error;
  const fs::file_status status = fs::status(*end, error);
  // A path that does not exist yet passes, since the save will create it.
  if (!fs::exists(status) || fs::is_regular_file(status)) return std::nullopt;
  const std::string kind = KindName(status.type());
  // Gives "the output is a folder" but "the output is a pipe, not a file".
  return role + " is " + kind + (kind == "a folder" ? "" : ", not a file");
}

std::optional<std::string> RefuseSource(const std::string& source) {
  std::error_code error;
  if (!fs::exists(source, error)) return "no such document";
  if (!fs::is_regular_file(source, error)) return "the document is not a file";
  // Opening the file is the test of read permission; errno is read before any other call can
  // change it.
  FILE* file = std::fopen(source.c_str(), "rb");
  if (file == nullptr) return std::string("the document cannot be read: ") + std::strerror(errno);
  std::fclose(file);
  return std::nullopt;
}

std::optional<std::string> RefuseOutput(const std::string& source, const std::string& output) {
  if (IsSameFile(source, output)) return "the output would replace the document itself";
  if (auto refused = RefuseNonFile(output, "the output")) return refused;
  const fs::path folder = FolderOf(win::LinkChainEnd(output).value_or(output));
  if (auto refused = MakeFolder(folder)) return refused;
  if (::access(folder.c_str(), W_OK) != 0) return "the output folder " + folder.string() + " is not writable";
  return std::nullopt;
}

// "a/report.docx" gives "a/report.pdf". A source already ending in ".pdf" gives itself, which
// RefuseOutput then refuses.
std::string DefaultOutput(const std::string& source) {
  return fs::path(source).replace_extension(".pdf").string();
}

}  // namespace cli
