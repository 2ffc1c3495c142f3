// Where the shared log of this process is written.
#pragma once

#include <string>
#include <string_view>

namespace vlmx::PendLogManager {

/// <LocalAppDataLow>\Orvel\Pendrix\QX\<product>\PendLog\<process name>log.txt as a UTF-8 Windows
/// path; empty when the known folder cannot be found.
std::string GetLogFilePath(std::string_view processName);

/// The user's LocalAppDataLow folder as UTF-8; empty when it cannot be found.
std::string GetLocalLowFolder();

/// UTF-16 to UTF-8; empty for an empty input.
std::string WideToUtf8(std::u16string_view text);

}  // namespace vlmx::PendLogManager
