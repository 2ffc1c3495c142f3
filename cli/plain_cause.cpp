#include "cli/plain_cause.h"

#include <cctype>
#include <optional>
#include <string_view>

#include "platform/com/error.h"
#include "platform/win/paths.h"
#include "platform/win/text.h"

namespace cli {
namespace {

constexpr std::string_view kDrive = "Z:\\";
constexpr std::string_view kMemberSeparator = ": ";
/// Where a path inside a message ends: a quote, a bracket, a line end or ": ".
constexpr std::string_view kPathEnds = "\"'()\n";

/// Whether `text` is a member name as the dispatch client puts it before a failure's words:
/// an identifier, or "member 12" for a call by id.
bool IsMemberName(std::string_view text) {
  if (text.starts_with("member ")) text.remove_prefix(7);
  if (text.empty()) return false;
  for (char c : text)
    if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '_') return false;
  return true;
}

std::string_view WithoutMemberNames(std::string_view message) {
  for (size_t colon = message.find(kMemberSeparator); colon != std::string_view::npos;
       colon = message.find(kMemberSeparator)) {
    if (!IsMemberName(message.substr(0, colon))) break;
    message.remove_prefix(colon + kMemberSeparator.size());
  }
  return message;
}

size_t PathEnd(const std::string& text, size_t start) {
  size_t end = text.find_first_of(kPathEnds, start);
  const size_t colon = text.find(kMemberSeparator, start);
  if (colon != std::string::npos && (end == std::string::npos || colon < end)) end = colon;
  return end == std::string::npos ? text.size() : end;
}

}  // namespace

std::string WithLinuxPaths(const std::string& text) {
  std::string plain;
  size_t at = 0;
  for (size_t drive = text.find(kDrive); drive != std::string::npos; drive = text.find(kDrive, at)) {
    const size_t end = PathEnd(text, drive);
    const std::optional<std::string> native =
        win::ToNativePath(win::Utf8ToUtf16(text.substr(drive, end - drive)));
    plain += text.substr(at, drive - at) + (native ? *native : text.substr(drive, end - drive));
    at = end;
  }
  return plain + text.substr(at);
}

std::string PlainCause(const com::Error& error) {
  return WithLinuxPaths(std::string(WithoutMemberNames(error.Message())));
}

}  // namespace cli
