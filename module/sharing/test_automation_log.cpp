/*
 * Appends one line to a text file for test automation when a switch in the current user's registry
 * is on. Switch and folder are looked up on each call.
 */
#include "module/sharing/test_automation_log.h"

#include <cstdio>
#include <string>

#include "module/logging/registry.h"
#include "platform/win/files.h"
#include "platform/win/registry.h"
#include "platform/win/text.h"

namespace vlmx {

namespace {

constexpr char16_t kTestAutomationKey[] = u"Software\\Orvel\\Orvel Pendrix\\QX\\CloudConnect\\TestAutomation";
constexpr char16_t kTestFileName[] = u"Test.txt";
// The folder value is read into 260 bytes.
constexpr size_t kFolderValueLimit = 260 / sizeof(char16_t);

bool IsTestAutomationOn(CRegistry& registry) {
  std::u16string on;
  // The value must be exactly the text "1"; "01" or "true" keeps the log off.
  return registry.GetStringValue(win::HKEY_CURRENT_USER, kTestAutomationKey, u"TestAutomationOn", on, u"") &&
         on == u"1";
}

std::u16string TestFilePath(CRegistry& registry) {
  std::u16string folder;
  registry.GetStringValue(win::HKEY_CURRENT_USER, kTestAutomationKey, u"TestAutomationPath", folder, u"");
  // The limit is 130 characters, so with the backslash and the file name the path has at most 139.
  if (folder.size() > kFolderValueLimit) folder.resize(kFolderValueLimit);
  // An empty folder gets no backslash, since "\Test.txt" would name the drive's root instead of
  // the current folder.
  if (!folder.empty() && folder.back() != u'\\') folder += u'\\';
  return folder + kTestFileName;
}

}  // namespace

void WriteTestAutomationLog(std::u16string_view text) {
  CRegistry registry;
  if (!IsTestAutomationOn(registry)) return;
  // Binary mode keeps the "\r\n" below as written; text mode would turn it into "\r\r\n".
  FILE* file = win::_wfopen(TestFilePath(registry), u"ab");
  if (file == nullptr) return;
  const std::string line = win::Utf16ToUtf8(text) + "\r\n";
  std::fwrite(line.data(), 1, line.size(), file);
  std::fclose(file);
}

}  // namespace vlmx
