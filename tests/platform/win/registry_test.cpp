#include "platform/win/registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/win/error_codes.h"
#include "platform/win/install_layout.h"
#include "platform/win/scoped_user_profile.h"

namespace {

using namespace win;

constexpr char kHeader[] = "Windows Registry Editor Version 5.00\n\n";
constexpr std::u16string_view kJobControl = u"Software\\Orvel\\Pendrix Kalvester\\PrinterJobControl";

/// A key handle that is closed at the end of its scope.
class OpenKey {
 public:
  OpenKey() = default;
  ~OpenKey() {
    if (key_ != nullptr) RegCloseKey(key_);
  }
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;
  HKEY* operator&() { return &key_; }
  operator HKEY() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

std::u16string ReadText(HKEY root, std::u16string_view path, std::u16string_view name) {
  OpenKey key;
  if (RegOpenKeyExW(root, path, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return u"<no key>";
  char16_t buffer[300] = {};
  DWORD size = sizeof(buffer) - sizeof(char16_t);
  if (RegQueryValueExW(key, name, nullptr, buffer, &size) != ERROR_SUCCESS) return u"<no value>";
  return std::u16string(buffer);
}

LSTATUS WriteNumber(HKEY root, std::u16string_view path, std::u16string_view name, DWORD value,
                    DWORD options = 0) {
  OpenKey key;
  if (LSTATUS status = RegCreateKeyExW(root, path, u"REG_DWORD", options, KEY_ALL_ACCESS, &key, nullptr))
    return status;
  return RegSetValueExW(key, name, REG_DWORD, &value, sizeof(value));
}

std::optional<DWORD> ReadNumber(HKEY root, std::u16string_view path, std::u16string_view name) {
  OpenKey key;
  DWORD value = 0;
  DWORD size = sizeof(value);
  if (RegOpenKeyExW(root, path, KEY_READ, &key) != ERROR_SUCCESS) return std::nullopt;
  if (RegQueryValueExW(key, name, nullptr, &value, &size) != ERROR_SUCCESS) return std::nullopt;
  return value;
}

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

TEST(Registry, BuiltInValuesShowTheProductsInstalled) {
  ScopedUserProfile profile;
  const std::u16string converter = ConverterFolder();
  EXPECT_EQ(ReadText(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Orvel\\Pendrix Kalvester\\QX", u"InstallPath"),
            converter);
  EXPECT_EQ(ReadText(HKEY_LOCAL_MACHINE,
                     u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\PendKalv.exe", u"Path"),
            converter);
  EXPECT_EQ(ReadText(HKEY_LOCAL_MACHINE, u"Software\\Orvel\\Orvel Pendrix\\QX\\InstallPath", u""),
            HostProductFolder());
  EXPECT_EQ(
      ReadNumber(HKEY_LOCAL_MACHINE, u"Software\\Orvel\\Orvel Pendrix\\QX\\Installer", u"Is64BitProduct"),
      1u);
  EXPECT_EQ(ReadText(HKEY_LOCAL_MACHINE, u"Software\\Orvel\\Pendrix Viewra\\QX\\InstallPath", u""),
            u"<no key>");
  EXPECT_TRUE(converter.starts_with(HostProductFolder() + u"\\"));
}

TEST(Registry, QueryTellsSizesAndCopiesOnlyIntoRoomyBuffers) {
  ScopedUserProfile profile;
  OpenKey key;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Test", u"", 0, KEY_ALL_ACCESS, &key, nullptr),
            ERROR_SUCCESS);
  const char16_t text[] = u"abc";
  ASSERT_EQ(RegSetValueExW(key, u"", REG_SZ, text, 6), ERROR_SUCCESS);
  DWORD type = 0;
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExW(key, u"", &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(size, 6u);
  char16_t small[2] = {u'x', u'x'};
  size = sizeof(small);
  EXPECT_EQ(RegQueryValueExW(key, u"", nullptr, small, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 6u);
  EXPECT_EQ(small[0], u'x');
  char16_t roomy[4] = {u'x', u'x', u'x', u'x'};
  size = sizeof(roomy);
  EXPECT_EQ(RegQueryValueExW(key, u"", nullptr, roomy, &size), ERROR_SUCCESS);
  EXPECT_EQ(std::u16string_view(roomy, 4), u"abcx") << "no terminator is added";
  EXPECT_EQ(RegQueryValueExW(key, u"missing", nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegQueryValueExW(key, u"", nullptr, roomy, nullptr), ERROR_INVALID_PARAMETER);
}

TEST(Registry, HandlesKeepToTheirAccessRights) {
  ScopedUserProfile profile;
  ASSERT_EQ(WriteNumber(HKEY_CURRENT_USER, u"Software\\Test", u"n", 1), ERROR_SUCCESS);
  OpenKey reader;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Test", KEY_QUERY_VALUE, &reader), ERROR_SUCCESS);
  const DWORD value = 2;
  EXPECT_EQ(RegSetValueExW(reader, u"n", REG_DWORD, &value, 4), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteValueW(reader, u"n"), ERROR_ACCESS_DENIED);
  char16_t name[16];
  DWORD chars = 16;
  EXPECT_EQ(RegEnumKeyExW(reader, 0, name, &chars), ERROR_ACCESS_DENIED);
  OpenKey child;
  EXPECT_EQ(RegCreateKeyExW(reader, u"Child", u"", 0, KEY_ALL_ACCESS, &child, nullptr), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegQueryValueExW(reinterpret_cast<HKEY>(&chars), u"n", nullptr, nullptr, nullptr),
            ERROR_INVALID_HANDLE);
}

TEST(Registry, KeysIgnoreCaseEnumerateInOrderAndDeleteOnlyWhenEmpty) {
  ScopedUserProfile profile;
  DWORD disposition = 0;
  OpenKey made;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\T\\beta\\Leaf", u"", 0, KEY_ALL_ACCESS, &made,
                            &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  OpenKey again;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\t\\BETA\\leaf", u"", 0, KEY_ALL_ACCESS, &again,
                            &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  ASSERT_EQ(WriteNumber(HKEY_CURRENT_USER, u"Software\\T\\Alpha", u"n", 1), ERROR_SUCCESS);

  OpenKey parent;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\T", KEY_ENUMERATE_SUB_KEYS | DELETE, &parent),
            ERROR_SUCCESS);
  char16_t name[8];
  DWORD chars = 8;
  ASSERT_EQ(RegEnumKeyExW(parent, 0, name, &chars), ERROR_SUCCESS);
  EXPECT_EQ(std::u16string_view(name, chars), u"Alpha");
  chars = 8;
  ASSERT_EQ(RegEnumKeyExW(parent, 1, name, &chars), ERROR_SUCCESS);
  EXPECT_EQ(std::u16string_view(name, chars), u"beta");
  chars = 4;
  EXPECT_EQ(RegEnumKeyExW(parent, 1, name, &chars), ERROR_MORE_DATA)
      << "room for four characters and the NUL";
  chars = 8;
  EXPECT_EQ(RegEnumKeyExW(parent, 2, name, &chars), ERROR_NO_MORE_ITEMS);

  EXPECT_EQ(RegDeleteKeyW(parent, u"beta"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteKeyW(parent, u"beta\\leaf"), ERROR_SUCCESS);
  DWORD value = 0;
  DWORD size = 4;
  EXPECT_EQ(RegQueryValueExW(made, u"x", nullptr, &value, &size), ERROR_KEY_DELETED);
  EXPECT_EQ(RegDeleteKeyW(parent, u"beta\\leaf"), ERROR_FILE_NOT_FOUND);
  OpenKey badPath;
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"\\Software", KEY_READ, &badPath), ERROR_BAD_PATHNAME);
}

TEST(Registry, ClassesRootIsTheMachineClassesKey) {
  ScopedUserProfile profile;
  ASSERT_EQ(WriteNumber(HKEY_CLASSES_ROOT, u".docx\\Probe", u"n", 5), ERROR_SUCCESS);
  EXPECT_EQ(ReadNumber(HKEY_LOCAL_MACHINE, u"Software\\Classes\\.docx\\Probe", u"n"), 5u);
}

TEST(Registry, UserFileOverlaysBuiltInValues) {
  ScopedUserProfile profile(std::string(kHeader) +
                            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvel\\Pendrix Kalvester\\QX]\n"
                            "\"InstallPath\"=\"Z:\\\\srv\\\\conv\"\n"
                            "[-HKEY_LOCAL_MACHINE\\Software\\Orvel\\Orvel Pendrix\\QX\\Installer]\n"
                            "[HKEY_CURRENT_USER\\Software\\Orvel\\Orvel Pendrix\\QX\\PendLogging]\n"
                            "\"uEnablePendLogging\"=dword:00000008\n");
  EXPECT_EQ(RegistryLoadError(), std::nullopt);
  EXPECT_EQ(ReadText(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Orvel\\Pendrix Kalvester\\QX", u"InstallPath"),
            u"Z:\\srv\\conv");
  EXPECT_EQ(
      ReadNumber(HKEY_LOCAL_MACHINE, u"Software\\Orvel\\Orvel Pendrix\\QX\\Installer", u"Is64BitProduct"),
      std::nullopt);
  EXPECT_EQ(ReadNumber(HKEY_CURRENT_USER, u"Software\\Orvel\\Orvel Pendrix\\QX\\PendLogging",
                       u"uEnablePendLogging"),
            8u);
}

TEST(Registry, LastingChangesReachTheFileAndSurviveAReload) {
  ScopedUserProfile profile;
  ASSERT_EQ(WriteNumber(HKEY_CURRENT_USER, u"Software\\Orvel\\Orvel Pendrix\\QX\\PendLogging",
                        u"uEnablePendLogging", 8),
            ERROR_SUCCESS);
  {
    OpenKey key;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"Software\\Orvel\\Orvel Pendrix\\QX\\Installer",
                            KEY_SET_VALUE, &key),
              ERROR_SUCCESS);
    ASSERT_EQ(RegDeleteValueW(key, u"Is64BitProduct"), ERROR_SUCCESS);
  }
  const std::string text = FileText(profile.SettingsFilePath());
  EXPECT_TRUE(text.starts_with("Windows Registry Editor Version 5.00\n")) << text;
  EXPECT_NE(text.find("\"uEnablePendLogging\"=dword:00000008"), std::string::npos) << text;
  EXPECT_NE(text.find("\"Is64BitProduct\"=-"), std::string::npos) << text;
  EXPECT_EQ(text.find("InstallPath"), std::string::npos) << "unchanged built-in values stay out:\n" << text;
  EXPECT_EQ(
      std::filesystem::status(profile.SettingsFilePath()).permissions() & std::filesystem::perms::others_read,
      std::filesystem::perms::none);

  ReloadRegistry();
  EXPECT_EQ(ReadNumber(HKEY_CURRENT_USER, u"Software\\Orvel\\Orvel Pendrix\\QX\\PendLogging",
                       u"uEnablePendLogging"),
            8u);
  EXPECT_EQ(
      ReadNumber(HKEY_LOCAL_MACHINE, u"Software\\Orvel\\Orvel Pendrix\\QX\\Installer", u"Is64BitProduct"),
      std::nullopt);
}

TEST(Registry, WritingTheSameValueLeavesTheUsersFileAlone) {
  const std::string original = std::string(kHeader) + "; my logging\n" +
                               "[HKEY_CURRENT_USER\\Software\\Orvel\\Orvel Pendrix\\QX\\PendLogging]\n"
                               "\"uEnablePendLogging\"=dword:00000008\n";
  ScopedUserProfile profile(original);
  ASSERT_EQ(WriteNumber(HKEY_CURRENT_USER, u"Software\\Orvel\\Orvel Pendrix\\QX\\PendLogging",
                        u"uEnablePendLogging", 8),
            ERROR_SUCCESS);
  EXPECT_EQ(FileText(profile.SettingsFilePath()), original);
}

TEST(Registry, JobControlAndVolatileKeysStayInMemory) {
  ScopedUserProfile profile;
  const std::u16string job = std::u16string(kJobControl) + u"\\Microsoft Word - report.docx";
  ASSERT_EQ(WriteNumber(HKEY_CURRENT_USER, job, u"bShowSaveDialog", 1), ERROR_SUCCESS);
  ASSERT_EQ(WriteNumber(HKEY_CURRENT_USER, u"Software\\Scratch", u"n", 1, REG_OPTION_VOLATILE),
            ERROR_SUCCESS);
  ASSERT_EQ(WriteNumber(HKEY_CURRENT_USER, u"Software\\Scratch\\Below", u"n", 1), ERROR_SUCCESS);
  EXPECT_EQ(ReadNumber(HKEY_CURRENT_USER, job, u"bShowSaveDialog"), 1u);
  EXPECT_FALSE(std::filesystem::exists(profile.SettingsFilePath()));
  ReloadRegistry();
  EXPECT_EQ(ReadNumber(HKEY_CURRENT_USER, job, u"bShowSaveDialog"), std::nullopt);
  EXPECT_EQ(ReadNumber(HKEY_CURRENT_USER, u"Software\\Scratch", u"n"), std::nullopt);
}

TEST(Registry, MalformedUserFileIsReportedIgnoredAndNeverOverwritten) {
  const std::string broken = std::string(kHeader) + "[HKEY_CURRENT_USER\\Software\\X]\n\"a\"=dword:zz\n";
  ScopedUserProfile profile(broken);
  const std::optional<std::string> error = RegistryLoadError();
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("settings.reg: line 4:"), std::string::npos) << *error;
  EXPECT_EQ(ReadText(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Orvel\\Pendrix Kalvester\\QX", u"InstallPath"),
            ConverterFolder());
  ASSERT_EQ(WriteNumber(HKEY_CURRENT_USER, u"Software\\X", u"b", 1), ERROR_SUCCESS);
  EXPECT_EQ(ReadNumber(HKEY_CURRENT_USER, u"Software\\X", u"b"), 1u);
  EXPECT_EQ(FileText(profile.SettingsFilePath()), broken);
}

TEST(Registry, ParallelWritersUnderJobControlDoNotDisturbEachOther) {
  ScopedUserProfile profile;
  constexpr int kThreads = 6;
  constexpr DWORD kValues = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      const std::u16string path = std::u16string(kJobControl) + u"\\Job" + static_cast<char16_t>(u'0' + t);
      for (DWORD i = 0; i < kValues; ++i)
        WriteNumber(HKEY_CURRENT_USER, path, u"v", i * 10 + static_cast<DWORD>(t));
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) {
    const std::u16string path = std::u16string(kJobControl) + u"\\Job" + static_cast<char16_t>(u'0' + t);
    EXPECT_EQ(ReadNumber(HKEY_CURRENT_USER, path, u"v"), (kValues - 1) * 10 + static_cast<DWORD>(t));
  }
}

}  // namespace
