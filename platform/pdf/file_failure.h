// How the PDF library words a file that it could not read or write, "cannot write PATH: CAUSE",
// so that whoever catches the error on its way up can tell the user the cause.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pdf {

enum class FileAction { kRead, kWrite };

/// A failed read or write: the file and the system's words for the cause.
struct FileFailure {
  FileAction action = FileAction::kWrite;
  std::string path;
  std::string cause;
};

inline constexpr std::string_view kCannotRead = "cannot read ";
inline constexpr std::string_view kCannotWrite = "cannot write ";
inline constexpr std::string_view kCauseSeparator = ": ";

/// The text for an error's message.
inline std::string FileFailureText(FileAction action, std::string_view path, std::string_view cause) {
  std::string text(action == FileAction::kRead ? kCannotRead : kCannotWrite);
  return text.append(path).append(kCauseSeparator).append(cause);
}

/// The failure that a message tells, wherever in it the text stands (the error's way up puts
/// words before it); the cause is what follows the last separator, as no cause holds one.
inline std::optional<FileFailure> FindFileFailure(std::string_view message) {
  FileFailure failure;
  size_t start = message.rfind(kCannotWrite);
  size_t length = kCannotWrite.size();
  if (start == std::string_view::npos) {
    start = message.rfind(kCannotRead);
    length = kCannotRead.size();
    failure.action = FileAction::kRead;
  }
  if (start == std::string_view::npos) return std::nullopt;
  const std::string_view rest = message.substr(start + length);
  const size_t separator = rest.rfind(kCauseSeparator);
  if (separator == std::string_view::npos || separator == 0) return std::nullopt;
  failure.path = std::string(rest.substr(0, separator));
  failure.cause = std::string(rest.substr(separator + kCauseSeparator.size()));
  return failure;
}

}  // namespace pdf
