/*
 * Resolves the links of a path and refuses an end that exists but is no regular file. A path that
 * names nothing yet passes, so a save can create it.
 */
#include "standins/pdflib/documents/save_target.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/pdf/file_failure.h"
#include "platform/win/link_chain.h"
#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNotAFile = "not a file but a device, a pipe or a socket";

[[noreturn]] void RaiseNotWritable(const std::string& path, const std::string& cause) {
  Raise(ErrorCode::kWriteFailed, "save: " + pdf::FileFailureText(pdf::FileAction::kWrite, path, cause));
}

}  // namespace

std::string SaveTargetOf(const std::string& path) {
  const std::optional<fs::path> target = win::LinkChainEnd(path);
  if (!target) RaiseNotWritable(path, std::strerror(ELOOP));
  std::error_code error;
  // This overload reports failure instead of throwing; a missing file gets a status that passes
  // both tests below.
  const fs::file_status status = fs::status(*target, error);
  // Tested first, since a folder is no regular file either and would get the kNotAFile text.
  if (fs::is_directory(status)) RaiseNotWritable(path, std::strerror(EISDIR));
  if (fs::exists(status) && !fs::is_regular_file(status)) RaiseNotWritable(path, kNotAFile);
  return target->string();
}

}  // namespace standins::pdflib
