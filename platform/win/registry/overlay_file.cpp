#include "platform/win/registry/overlay_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/win/process.h"
#include "platform/win/registry/reg_file.h"
#include "platform/win/xdg.h"

namespace win::registry {

namespace {

constexpr unsigned kPrivateFolderMode = 0700;
constexpr char kFileName[] = "/vellumix/settings.reg";

std::string ErrorText(int error) { return std::generic_category().message(error); }

std::string Folder(const std::string& path) { return path.substr(0, path.find_last_of('/')); }

bool WriteAll(int fd, const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t count = ::write(fd, text.data() + written, text.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    written += static_cast<size_t>(count);
  }
  return ::fsync(fd) == 0;
}

}  // namespace

std::string OverlayFilePath() {
  const std::string config = XdgFolderPath(XdgFolder::Config);
  return config.empty() ? std::string() : config + kFileName;
}

OverlayContents ReadOverlayFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    if (errno == ENOENT) return {};
    return {{}, path + ": " + ErrorText(errno)};
  }
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  try {
    return {ParseRegFile(bytes), std::nullopt};
  } catch (const RegFileError& error) {
    return {{}, path + ": " + error.what()};
  }
}

std::optional<std::string> ReplaceOverlayFile(const std::string& path, const std::string& text) {
  if (!MakeNativeFolders(Folder(path), kPrivateFolderMode)) return Folder(path) + ": " + ErrorText(errno);
  const std::string temporary = path + "." + std::to_string(GetCurrentProcessId()) + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return temporary + ": " + ErrorText(errno);
  const bool written = WriteAll(fd, text);
  const int savedErrno = errno;
  ::close(fd);
  if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string reason = path + ": " + ErrorText(written ? errno : savedErrno);
    ::unlink(temporary.c_str());
    return reason;
  }
  return std::nullopt;
}

}  // namespace win::registry
