// What a result code of the conversion means, in one plain sentence, and the exit status.
#pragma once

#include <cstdint>
#include <string>

namespace cli {

/// The exit statuses.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitCancelled = 130;

/// The cause of a result code, as the end of "vellumix: FILE: ...".
std::string CauseOf(int32_t result);

/// The exit status of a result code; success only with a complete PDF.
int ExitStatusOf(int32_t result, bool pdfComplete);

}  // namespace cli
