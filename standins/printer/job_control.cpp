/*
 * Looks up one print job's settings in the current user's registry hive and uses them up. The
 * document name becomes a subkey name, the subkey's two text values are read, and the subkey is
 * then deleted, so the values have to be written again for another job of the same name.
 */
#include "standins/printer/job_control.h"

#include <algorithm>
#include <vector>

#include "platform/win/error_codes.h"
#include "platform/win/registry.h"

namespace standins::printer {
namespace {

constexpr char16_t kOutFileValue[] = u"OutFile";
constexpr char16_t kJobOptionsValue[] = u"JobOptions";

/// A REG_SZ value; its byte count may or may not include a terminating NUL.
std::optional<std::u16string> ReadText(win::HKEY key, std::u16string_view name) {
  win::DWORD type = 0, size = 0;
  if (win::RegQueryValueExW(key, name, &type, nullptr, &size) != win::ERROR_SUCCESS || type != win::REG_SZ)
    return std::nullopt;
  // The size is in bytes. "ab" stored with its NUL gives 6: the buffer gets 4 units, and the 3
  // units read are cut to 2 at the NUL.
  std::vector<char16_t> buffer(size / sizeof(char16_t) + 1, u'\0');
  if (win::RegQueryValueExW(key, name, &type, buffer.data(), &size) != win::ERROR_SUCCESS)
    return std::nullopt;
  std::u16string text(buffer.data(), size / sizeof(char16_t));
  if (const size_t nul = text.find(u'\0'); nul != std::u16string::npos) text.resize(nul);
  return text;
}

std::u16string JobKeyPath(std::u16string_view documentName) {
  return std::u16string(kJobControlKey) + u"\\" + JobKeyName(documentName);
}

}  // namespace

std::u16string JobKeyName(std::u16string_view documentName) {
  std::u16string name(documentName.substr(0, kMaxJobKeyName));
  // A backslash separates registry keys, so "a\b" would name a key inside another; it becomes
  // "a/b".
  std::replace(name.begin(), name.end(), u'\\', u'/');
  return name;
}

std::optional<JobControl> TakeJobControl(std::u16string_view documentName) {
  const std::u16string path = JobKeyPath(documentName);
  win::HKEY key = nullptr;
  if (win::RegOpenKeyExW(win::HKEY_CURRENT_USER, path, win::KEY_READ, &key) != win::ERROR_SUCCESS)
    return std::nullopt;
  const std::optional<std::u16string> outFile = ReadText(key, kOutFileValue);
  JobControl control{outFile.value_or(u""), ReadText(key, kJobOptionsValue).value_or(u"")};
  win::RegCloseKey(key);
  // Deleted before OutFile is judged, so a key without an OutFile is used up too.
  win::RegDeleteKeyW(win::HKEY_CURRENT_USER, path);
  if (control.outFile.empty()) return std::nullopt;
  return control;
}

}  // namespace standins::printer
