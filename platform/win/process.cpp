#include "platform/win/process.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <mutex>
#include <utility>

#include "platform/win/install_layout.h"
#include "platform/win/text.h"

namespace win {

namespace {

/// What the process says it is; empty fields give the defaults.
struct HostIdentity {
  std::mutex lock;
  std::u16string executablePath;
  std::u16string commandLine;
};

HostIdentity& Identity() {
  static HostIdentity identity;
  return identity;
}

std::u16string RealCommandLine() {
  std::ifstream file("/proc/self/cmdline", std::ios::binary);
  std::string arguments((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  while (!arguments.empty() && arguments.back() == '\0') arguments.pop_back();
  for (char& c : arguments) {
    if (c == '\0') c = ' ';
  }
  return Utf8ToUtf16(arguments);
}

}  // namespace

DWORD GetCurrentProcessId() { return static_cast<DWORD>(::getpid()); }

DWORD GetCurrentThreadId() { return static_cast<DWORD>(::syscall(SYS_gettid)); }

std::u16string HostExecutablePath() {
  HostIdentity& identity = Identity();
  std::lock_guard guard(identity.lock);
  return identity.executablePath.empty() ? WordExecutablePath() : identity.executablePath;
}

std::u16string GetCommandLineW() {
  HostIdentity& identity = Identity();
  {
    std::lock_guard guard(identity.lock);
    if (!identity.executablePath.empty()) return identity.commandLine;
  }
  return RealCommandLine();
}

ScopedHostProcess::ScopedHostProcess(std::u16string executablePath, std::u16string commandLine) {
  HostIdentity& identity = Identity();
  std::lock_guard guard(identity.lock);
  savedPath_ = std::exchange(identity.executablePath, std::move(executablePath));
  savedCommandLine_ = std::exchange(identity.commandLine, std::move(commandLine));
}

ScopedHostProcess::~ScopedHostProcess() {
  HostIdentity& identity = Identity();
  std::lock_guard guard(identity.lock);
  identity.executablePath = std::move(savedPath_);
  identity.commandLine = std::move(savedCommandLine_);
}

}  // namespace win
