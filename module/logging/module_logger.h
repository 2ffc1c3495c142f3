// The module's log lines: every line the module writes goes through LogModuleLine into the shared
// log, prefixed with the module's version, tag and name.
#pragma once

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

namespace vlmx {

/// The fixed parts of a module line: "[Version:{}] [{}]{}[{}] {}".
inline constexpr std::string_view kModuleLineFormat = "[Version:{}] [{}]{}[{}] {}";
inline constexpr const char* kModuleVersion = "25.1.20521";
inline constexpr const char* kModuleLineTag = "msg";
inline constexpr const char* kModuleLinePrefix = "[VELLUMIX] ";
inline constexpr std::u16string_view kModuleName = u"VLMXWord";
/// The level of every module line: information.
inline constexpr uint32_t kModuleLineLevel = 2;

/// The module logger of one request: the plain log file it keeps open (nothing is written to it)
/// while the lines go to the shared log.
struct CModuleLogger {
  FILE* plainLogFile = nullptr;
  std::mutex plainLogLock;
  uint32_t plainLogLevel = 0;
};

/// The module logger of the current request, null when none exists.
extern CModuleLogger* g_pModuleLogger;

/// The module logger, created when there is none; creating it switches the shared log on when
/// the user's "uEnablePendLogging" is non-zero.
CModuleLogger* GetModuleLogger();

/// Closes the plain log file and frees the module logger; the next GetModuleLogger makes a new one.
void ReleaseModuleLogger();

/// Writes one line at the information level. Costs one test when the shared log is off; never throws.
void LogModuleLine(CModuleLogger* logger, const char* text);
/// As above, for a string.
void LogModuleLine(CModuleLogger* logger, const std::string& text);

/// "VLMXWord", the low byte of each character of the module's wide name.
std::string GetModuleName(CModuleLogger* logger);

/// Formats one line from its parts and hands it to the log manager; nothing is formatted when the
/// shared log is off.
void WriteLogLine(uint32_t level, std::string_view format, const char* version, const char* tag,
                  const char* prefix, const std::string& moduleName, const char* text);

/// Whether a line would reach the shared log now; lets a caller skip building a costly text.
bool IsModuleLogOn();

}  // namespace vlmx
