#include "platform/win/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/win/error_codes.h"
#include "platform/win/known_folders.h"
#include "platform/win/paths.h"
#include "platform/win/scoped_user_profile.h"
#include "platform/win/temp_folder.h"

namespace {

std::string Contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

/// What a disabled test of this binary prints after "TEMP=" when it runs in a process of its own.
std::string ChildOutput(const std::string& test) {
  const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() +
                              " --gtest_also_run_disabled_tests --gtest_filter=" + test;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  std::string found;
  char line[1024];
  while (std::fgets(line, sizeof(line), pipe) != nullptr) {
    std::string_view text(line);
    if (text.starts_with("TEMP=")) found = std::string(text.substr(5, text.find('\n') - 5));
  }
  ::pclose(pipe);
  return found;
}

/// A folder below the process's temporary folder, as a Windows path.
std::u16string Scratch(std::u16string_view name) {
  const std::u16string folder = win::JoinPath(win::GetTempPathW(), name);
  std::filesystem::remove_all(*win::ToNativePath(folder));
  EXPECT_TRUE(win::CreateDirectoryW(folder));
  return folder;
}

TEST(Files, FoldersAndFilesAreMadeMovedAndRemovedByWindowsPath) {
  const std::u16string folder = Scratch(u"ops");
  const std::u16string file = win::JoinPath(folder, u"a:b.txt");
  FILE* stream = win::_wfopen(file, u"wb");
  ASSERT_NE(stream, nullptr);
  std::fputs("x", stream);
  std::fclose(stream);
  EXPECT_EQ(win::GetFileAttributesW(folder), win::FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_EQ(win::GetFileAttributesW(file), win::FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(win::GetFileSizeOf(file), 1u);

  const std::u16string moved = win::JoinPath(folder, u"moved.txt");
  ASSERT_TRUE(win::CopyFileW(file, moved, true));
  EXPECT_FALSE(win::CopyFileW(file, moved, true));
  EXPECT_EQ(win::GetLastError(), static_cast<win::DWORD>(win::ERROR_FILE_EXISTS));
  EXPECT_FALSE(win::MoveFileExW(file, moved, 0));
  EXPECT_EQ(win::GetLastError(), static_cast<win::DWORD>(win::ERROR_ALREADY_EXISTS));
  EXPECT_TRUE(win::MoveFileExW(file, moved, win::MOVEFILE_REPLACE_EXISTING));
  EXPECT_FALSE(win::PathFileExistsW(file));

  EXPECT_FALSE(win::RemoveDirectoryW(folder));
  EXPECT_EQ(win::GetLastError(), static_cast<win::DWORD>(win::ERROR_DIR_NOT_EMPTY));
  EXPECT_TRUE(win::DeleteFileW(moved));
  EXPECT_FALSE(win::DeleteFileW(moved));
  EXPECT_EQ(win::GetLastError(), static_cast<win::DWORD>(win::ERROR_FILE_NOT_FOUND));
  EXPECT_TRUE(win::RemoveDirectoryW(folder));
  EXPECT_FALSE(win::CreateDirectoryW(win::JoinPath(folder, u"deeper")));
  EXPECT_EQ(win::GetLastError(), static_cast<win::DWORD>(win::ERROR_PATH_NOT_FOUND));
  EXPECT_EQ(win::GetFileAttributesW(u"C:\\Windows"), win::INVALID_FILE_ATTRIBUTES);
}

TEST(Files, TextModeWritesAndReadsLineEndsAsCrLf) {
  const std::u16string file = win::JoinPath(Scratch(u"text"), u"Dialogs.txt");
  for (int round = 0; round < 2; ++round) {
    FILE* stream = win::_wfopen(file, u"a+");
    ASSERT_NE(stream, nullptr);
    std::fputs("line\n", stream);
    std::fclose(stream);
  }
  EXPECT_EQ(Contents(*win::ToNativePath(file)), "line\r\nline\r\n");
  FILE* stream = win::_wfopen(file, u"rt");
  char buffer[32] = {};
  ASSERT_NE(std::fgets(buffer, sizeof(buffer), stream), nullptr);
  EXPECT_STREQ(buffer, "line\n");
  std::fclose(stream);
}

TEST(Files, TemporaryFolderIsPrivateAndGoesWithTheProcess) {
  const std::u16string folder = win::GetTempPathW();
  ASSERT_TRUE(folder.ends_with(u'\\'));
  struct stat info {};
  ASSERT_EQ(::stat(win::ToNativePath(folder)->c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  const std::string child = ChildOutput("Files.DISABLED_PrintsItsTemporaryFolder");
  ASSERT_FALSE(child.empty());
  EXPECT_NE(child, *win::ToNativePath(folder)) << "each process has its own folder";
  EXPECT_FALSE(std::filesystem::exists(child)) << child;
}

/// Run by the test above in a process of its own: leaves a file in its temporary folder and names it.
TEST(Files, DISABLED_PrintsItsTemporaryFolder) {
  const std::string path = *win::ToNativePath(win::GetTempPathW());
  std::ofstream(path + "/left.txt") << "x";
  std::printf("TEMP=%s\n", path.c_str());
}

TEST(Files, TemporaryFileNamesAreNewFilesWithThePrefix) {
  const std::u16string folder = Scratch(u"names");
  std::u16string first, second;
  const uint32_t one = win::GetTempFileNameW(folder, u"PndMedia", 0, &first);
  const uint32_t two = win::GetTempFileNameW(folder, u"PndMedia", 0, &second);
  ASSERT_NE(one, 0u);
  ASSERT_NE(two, 0u);
  EXPECT_NE(first, second);
  EXPECT_TRUE(first.starts_with(folder + u"\\Pnd") && first.ends_with(u".TMP"))
      << "three characters of prefix";
  EXPECT_EQ(first.size(), second.size());
  EXPECT_TRUE(win::PathFileExistsW(first));
  std::u16string fixed;
  EXPECT_EQ(win::GetTempFileNameW(folder, u"Pnd", 0x1A2B, &fixed), 0x1A2Bu);
  EXPECT_EQ(fixed, folder + u"\\Pnd1A2B.TMP");
  EXPECT_FALSE(win::PathFileExistsW(fixed));
}

TEST(Files, KnownFoldersLieInTheXdgFolders) {
  win::ScopedUserProfile profile;
  const std::pair<win::KnownFolder, std::string> cases[] = {
      {win::KnownFolder::LocalAppData, "/.local/share/vellumix"},
      {win::KnownFolder::LocalAppDataLow, "/.local/state/vellumix"},
      {win::KnownFolder::RoamingAppData, "/.config/vellumix"},
      {win::KnownFolder::Documents, "/Documents"},
      {win::KnownFolder::Profile, ""},
  };
  for (const auto& [folder, below] : cases) {
    std::u16string path;
    ASSERT_TRUE(win::SHGetKnownFolderPath(folder, &path)) << below;
    EXPECT_EQ(win::ToNativePath(path), profile.Home() + below);
    EXPECT_TRUE(std::filesystem::is_directory(profile.Home() + below));
  }
  std::u16string local;
  EXPECT_TRUE(win::SHGetSpecialFolderPathW(win::CSIDL_LOCAL_APPDATA, &local, true));
  EXPECT_EQ(win::ToNativePath(local), profile.Home() + "/.local/share/vellumix");
  ::setenv("XDG_STATE_HOME", (profile.Home() + "/state").c_str(), 1);
  std::u16string state;
  ASSERT_TRUE(win::SHGetKnownFolderPath(win::KnownFolder::LocalAppDataLow, &state));
  EXPECT_EQ(win::ToNativePath(state), profile.Home() + "/state/vellumix");
  ::unsetenv("HOME");
  ::unsetenv("XDG_STATE_HOME");
  EXPECT_FALSE(win::SHGetKnownFolderPath(win::KnownFolder::LocalAppDataLow, &state));
}

}  // namespace
