// The identity of the process and its threads, as Windows reports them.
#pragma once

#include <string>

#include "platform/win/types.h"

namespace win {

/// The process id.
DWORD GetCurrentProcessId();

/// The id of the calling thread, unique in the system while the thread runs.
DWORD GetCurrentThreadId();

/// The Windows path of the process's executable. The process presents itself as Word
/// ("WINWORD.EXE" in an Office install folder), because the module hosts only in Word.
std::u16string HostExecutablePath();

/// The process's command line, as one text; by default the real arguments, joined by blanks.
std::u16string GetCommandLineW();

/// Presents the process as another executable with another command line while it lives; for tests
/// of what the module does in other hosts.
class ScopedHostProcess {
 public:
  ScopedHostProcess(std::u16string executablePath, std::u16string commandLine);
  ~ScopedHostProcess();
  ScopedHostProcess(const ScopedHostProcess&) = delete;
  ScopedHostProcess& operator=(const ScopedHostProcess&) = delete;

 private:
  std::u16string savedPath_;
  std::u16string savedCommandLine_;
};

}  // namespace win
