/*
 * Drives the two logs down to their files: the shared log, whose mask, level, filter and rotation
 * come from the PendLogging key, and the plain log, which VLMXLogLevel turns on. SharedLog writes
 * the settings into a new profile and shuts the log manager down, so that the next use starts from
 * those settings. Lines then pass from the module logger to the manager, which is shut down again
 * before a test reads the file. The manager and the module logger are shared by the whole process,
 * so tests must release them or they leak into the next one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "module/logging/log_config.h"
#include "module/logging/log_manager.h"
#include "module/logging/module_log_format.h"
#include "module/logging/module_logger.h"
#include "module/logging/process_cache.h"
#include "platform/win/paths.h"
#include "platform/win/registry.h"
#include "platform/win/scoped_user_profile.h"
#include "platform/win/temp_folder.h"

namespace {

using vlmx::PendLogManager::LogManager;

constexpr char kHeader[] = "Windows Registry Editor Version 5.00\n\n";
constexpr char kLoggingKey[] = "[HKEY_CURRENT_USER\\Software\\Orvel\\Orvel Pendrix\\QX\\PendLogging]\n";
// The adjacent raw literals join into one expression, which ends in a blank. The tests use it with
// regex_match, which must cover the entire line, so extra text before or after the prefix fails as
// well.
constexpr char kLinePattern[] =
    R"(\[\d{4}\.\d\d\.\d\d\] \[\d\d:\d\d:\d\d\.\d{9}\] \[PendLogger:info\] \[ProcessID:\d+\] \[ThreadId:\d+\] )"
    R"(\[Version:25\.1\.20521\] \[msg\]\[VELLUMIX\] \[VLMXWord\] )";

/// A user profile with logging settings, fresh process caches, and no shared log before or after.
class SharedLog {
 public:
  // The members are built before this body runs, so the profile and the empty caches are already
  // in place when Shutdown drops whatever an earlier test left open.
  explicit SharedLog(const std::string& loggingValues)
      : profile_(std::string(kHeader) + kLoggingKey + loggingValues) {
    LogManager::Instance().Shutdown();
  }
  // The body of a destructor runs before the members are destroyed, so the logger and the back end
  // are let go while the profile still exists.
  ~SharedLog() {
    vlmx::ReleaseModuleLogger();
    LogManager::Instance().Shutdown();
  }

  /// Logs the lines as a conversion does, then shuts the log down so that the file is complete.
  void Write(const std::vector<std::string>& lines) {
    vlmx::CModuleLogger* logger = vlmx::GetModuleLogger();
    for (const std::string& line : lines) vlmx::LogModuleLine(logger, line);
    LogManager::Instance().Shutdown();
  }

  std::string LogFolder() const {
    return profile_.Home() + "/.local/state/vellumix/Orvel/Pendrix/QX/Pendrix/PendLog";
  }
  std::string LogFile() const { return LogFolder() + "/WINWORDlog.txt"; }

  // A missing file gives an empty list, not an error, so a test that expects no lines passes
  // whether the file is empty or was not created.
  std::vector<std::string> Lines() const {
    std::ifstream file(LogFile());
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

 private:
  // The order of these two members matters: the profile is built before the caches are emptied and
  // destroyed after them.
  win::ScopedUserProfile profile_;
  vlmx::ScopedFreshProcessCaches fresh_;
};

// Word's bit is 8, which is 1 << 3. The empty text counts as a line of its own, so two lines are
// expected.
TEST(SharedLog, WordLogsWithBitThreeInThePatternOfTheFile) {
  SharedLog log("\"uEnablePendLogging\"=dword:00000008\n");
  log.Write({"VBA::InitEverything: start", ""});
  const auto lines = log.Lines();
  ASSERT_EQ(lines.size(), 2u) << log.LogFile();
  EXPECT_TRUE(
      std::regex_match(lines[0], std::regex(std::string(kLinePattern) + "VBA::InitEverything: start")))
      << lines[0];
  EXPECT_TRUE(std::regex_match(lines[1], std::regex(kLinePattern)))
      << "an empty text leaves the blank: " << lines[1];
}

TEST(SharedLog, FormattedLinesAreWrittenWhenTheLogIsOn) {
  SharedLog log("\"uEnablePendLogging\"=dword:00000008\n");
  // LogModuleLineFormat takes no logger as an argument, so the module logger has to be created
  // beforehand.
  vlmx::GetModuleLogger();
  vlmx::LogModuleLineFormat("VBA::{}: {} pages", "CreatePDFFile", 42);
  LogManager::Instance().Shutdown();
  const auto lines = log.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].ends_with("[VLMXWord] VBA::CreatePDFFile: 42 pages")) << lines[0];
}

TEST(SharedLog, NothingIsLoggedWithoutBitThreeOrWithoutTheKey) {
  // The value 7 sets bits 0 to 2 and leaves bit 3 clear; the empty string leaves the key without
  // values. In both cases not even the folder may appear.
  for (const std::string values : {"\"uEnablePendLogging\"=dword:00000007\n", ""}) {
    SharedLog log(values);
    log.Write({"VBA::InitEverything: start"});
    EXPECT_FALSE(std::filesystem::exists(log.LogFolder())) << values;
  }
}

TEST(SharedLog, MaskOfAnyTypeEnablesAndIsWrittenBackAsDword) {
  // The mask is given as four binary bytes, 08,00,00,00, which read as a little-endian number are
  // 8. The level is given as the text 3, which is ignored, so it stays at 2.
  SharedLog log("\"uEnablePendLogging\"=hex:08,00,00,00\n\"LogLevel\"=\"3\"\n");
  const auto config = vlmx::PendLogManager::ReadLogConfig();
  EXPECT_EQ(config->enableMask, 8u);
  EXPECT_EQ(config->logLevel, 2u) << "only a DWORD sets the level";
  log.Write({"written"});
  EXPECT_EQ(log.Lines().size(), 1u);
  win::DWORD type = 0;
  uint32_t mask = 0;
  win::DWORD size = sizeof(mask);
  win::HKEY key = nullptr;
  // Reads the mask straight from the registry, because the point is the stored type: what began as
  // binary must now be a DWORD with the same number.
  ASSERT_EQ(win::RegOpenKeyExW(win::HKEY_CURRENT_USER, u"Software\\Orvel\\Orvel Pendrix\\QX\\PendLogging",
                               win::KEY_QUERY_VALUE, &key),
            0);
  EXPECT_EQ(win::RegQueryValueExW(key, u"uEnablePendLogging", &type, &mask, &size), 0);
  win::RegCloseKey(key);
  EXPECT_EQ(type, win::REG_DWORD);
  EXPECT_EQ(mask, 8u);
}

TEST(SharedLog, LevelsAboveCriticalAreNeverWritten) {
  SharedLog log("\"uEnablePendLogging\"=dword:00000008\n\"LogLevel\"=dword:00000000\n");
  vlmx::GetModuleLogger();
  // Eight calls yield six lines: level 0 is trace and level 5 is critical, while 6 and 7 are
  // dropped. LogLevel 0 keeps the threshold from hiding any of the lower ones.
  for (uint32_t level = 0; level <= 7; ++level) LogManager::Instance().Log(level, "] level");
  LogManager::Instance().Shutdown();
  const auto lines = log.Lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_NE(lines[0].find("[PendLogger:trace]"), std::string::npos) << lines[0];
  EXPECT_NE(lines[5].find("[PendLogger:critical]"), std::string::npos) << lines[5];
}

TEST(SharedLog, LevelAndFilterDropLines) {
  // Module lines are written at info, level 2, so a threshold of 3 drops all three. The filter
  // [Version: finds nothing because that tag ends at the first bracket, before the compared text.
  // The last filter has two alternatives, which take the VBA and the MailMerge line and leave out
  // other.
  const std::pair<std::string, size_t> cases[] = {
      {"\"LogLevel\"=dword:00000003\n", 0},
      {"\"LogFilteringStr\"=\"[msg]\"\n", 3},
      {"\"LogFilteringStr\"=\"[Version:\"\n", 0},
      {"\"LogFilteringStr\"=\"[msg][VELLUMIX] [VLMXWord] VBA::|[msg][VELLUMIX] [VLMXWord] MailMerge\"\n", 2},
  };
  for (const auto& [values, written] : cases) {
    SharedLog log("\"uEnablePendLogging\"=dword:00000008\n" + values);
    log.Write({"VBA::Step: a", "MailMergeToPDF::VellumixMailMergeToPDF: b", "other"});
    EXPECT_EQ(log.Lines().size(), written) << values;
  }
}

TEST(SharedLog, FilterOfExactly1024CharactersWithoutNulIsTakenWhole) {
  std::string filter(1024, 'x');
  filter.replace(0, 5, "[msg]");
  std::string hex;
  // Spells the filter as the UTF-16 bytes that hex(1), a REG_SZ given in bytes, expects. The
  // letter x, 0x78, becomes 78,00, and a comma goes before every character but the first. The
  // result is 2048 bytes with no terminator.
  for (char c : filter)
    hex += (hex.empty() ? "" : ",") + std::string{"0123456789abcdef"[c >> 4], "0123456789abcdef"[c & 15]} +
           ",00";
  SharedLog log("\"LogFilteringStr\"=hex(1):" + hex + "\n");
  EXPECT_EQ(vlmx::PendLogManager::ReadLogConfig()->filterText, filter);
}

// Init runs twice on the same settings, so a different logger after the second call means that the
// back end was built anew. That happens with a MaxFileSize of 5 and not with 1.
TEST(SharedLog, UnchangedSettingsKeepTheBackEndOnlyWhenMaxFileSizeIsOne) {
  for (const auto& [size, kept] : {std::pair{"00000001", true}, std::pair{"00000005", false}}) {
    SharedLog log("\"uEnablePendLogging\"=dword:00000008\n\"MaxFileSize\"=dword:" + std::string(size) + "\n");
    LogManager::Instance().Init();
    const auto first = LogManager::Instance().GetLogger();
    LogManager::Instance().Init();
    // Without this check two null loggers would compare equal and pass as a back end that was
    // kept.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LogManager::Instance().GetLogger() == first, kept) << size;
  }
}

TEST(SharedLog, FileIsRotatedAtOneMebibyteWhateverMaxFileSizeSays) {
  SharedLog log(
      "\"uEnablePendLogging\"=dword:00000008\n\"MaxFileSize\"=dword:00000005\n\"RotatingFiles\"=dword:"
      "00000002\n");
  // The text alone is 4000 × 900 = 3,600,000 characters, more than three files of 1,048,576 bytes
  // can hold. The log therefore has to rotate past its limit of two older files and discard the
  // oldest lines.
  log.Write(std::vector<std::string>(4000, std::string(900, 'r')));
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(log.LogFolder())) {
    ++files;
    EXPECT_LE(entry.file_size(), 1u << 20) << entry.path();
  }
  EXPECT_EQ(files, 3u) << "the file and two older ones";
  EXPECT_TRUE(std::filesystem::exists(log.LogFolder() + "/WINWORDlog.2.txt"));
}

TEST(SharedLog, WithoutTheKnownFolderNoBackEndIsBuilt) {
  SharedLog log("\"uEnablePendLogging\"=dword:00000008\n");
  std::filesystem::remove_all(log.LogFolder());
  // The value is copied into a string because the pointer from getenv may no longer be valid once
  // the variable is unset.
  const std::string home = std::getenv("HOME");
  ::unsetenv("HOME");
  // The folder may have been looked up and cached while HOME was still set, so the caches are
  // emptied to force a new lookup that fails.
  vlmx::ForgetProcessCaches();
  log.Write({"lost"});
  ::setenv("HOME", home.c_str(), 1);
  EXPECT_FALSE(std::filesystem::exists(log.LogFolder()));
}

TEST(PlainLog, LevelOneOpensAnEmptyFileInTheTemporaryFolderUntilRelease) {
  win::ScopedUserProfile profile(
      std::string(kHeader) +
      "[HKEY_CURRENT_USER\\Software\\Orvel\\Pendrix\\Vellumix\\QX\\Global\\Settings]\n"
      "\"VLMXLogLevel\"=dword:00000001\n");
  const std::string path = *win::ToNativePath(win::GetTempPathW()) + "/VLMXWord.log";
  // A file left by an earlier run would satisfy the check for existence, so it is removed before
  // the logger opens its own.
  std::filesystem::remove(path);
  vlmx::CModuleLogger* logger = vlmx::GetModuleLogger();
  ASSERT_NE(logger->plainLogFile, nullptr);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
  vlmx::ReleaseModuleLogger();
  EXPECT_EQ(vlmx::g_pModuleLogger, nullptr);
}

TEST(PlainLog, FolderWithOrWithoutBackslashNamesTheSameFile) {
  for (const char* suffix : {"", "\\\\"}) {
    // This profile just lends an existing folder for the log. The one that carries the settings is
    // created after it.
    win::ScopedUserProfile probe;
    const std::string windowsFolder = "Z:\\\\" + probe.Home().substr(1) + suffix;
    std::string escaped;
    // Turns a native path into the escaped form of a .reg string, with Z: as the root: /tmp/p
    // becomes Z:\\tmp\\p, where each pair stands for one backslash. The second suffix is such a
    // pair too, so it adds a single backslash at the end.
    for (char c : windowsFolder) escaped += c == '/' ? std::string("\\\\") : std::string(1, c);
    win::ScopedUserProfile profile(
        std::string(kHeader) +
        "[HKEY_CURRENT_USER\\Software\\Orvel\\Pendrix\\Vellumix\\QX\\Global\\Settings]\n"
        "\"VLMXLogLevel\"=dword:00000002\n\"VLMXLogPath\"=\"" +
        escaped + "\"\n");
    vlmx::GetModuleLogger();
    vlmx::ReleaseModuleLogger();
    EXPECT_TRUE(std::filesystem::exists(probe.Home() + "/VLMXWord.log")) << escaped;
  }
}

TEST(PlainLog, NoFileWithoutALevel) {
  win::ScopedUserProfile profile;
  EXPECT_EQ(vlmx::GetModuleLogger()->plainLogFile, nullptr);
  // The logger exists even when it has no file, so it is released here as well and the next test
  // creates its own.
  vlmx::ReleaseModuleLogger();
}

}  // namespace
