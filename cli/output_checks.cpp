#include "cli/output_checks.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace cli {

namespace fs = std::filesystem;

namespace {

fs::path FolderOf(const fs::path& path) {
  const fs::path parent = fs::absolute(path).parent_path();
  return parent.empty() ? fs::current_path() : parent;
}

bool IsSameFile(const fs::path& a, const fs::path& b) {
  std::error_code error;
  if (fs::exists(b, error) && fs::equivalent(a, b, error)) return true;
  return fs::weakly_canonical(a, error) == fs::weakly_canonical(b, error);
}

}  // namespace

std::optional<std::string> RefuseSource(const std::string& source) {
  std::error_code error;
  if (!fs::is_regular_file(source, error)) return "no such document";
  if (::access(source.c_str(), R_OK) != 0) return "the document cannot be read";
  return std::nullopt;
}

std::optional<std::string> RefuseOutput(const std::string& source, const std::string& output) {
  std::error_code error;
  if (IsSameFile(source, output)) return "the output would replace the document itself";
  const fs::path folder = FolderOf(output);
  if (!fs::is_directory(folder, error)) return "the output folder " + folder.string() + " does not exist";
  if (::access(folder.c_str(), W_OK) != 0) return "the output folder " + folder.string() + " is not writable";
  if (fs::is_directory(output, error)) return "the output is a folder";
  return std::nullopt;
}

std::string DefaultOutput(const std::string& source) {
  return fs::path(source).replace_extension(".pdf").string();
}

}  // namespace cli
