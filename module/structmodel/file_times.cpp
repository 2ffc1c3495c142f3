/*
 * Reads a file's modification time through the C library and rewrites it as a Windows calendar
 * time, giving up with no value at the first step that fails.
 */
#include "module/structmodel/file_times.h"

#include <sys/stat.h>

#include <ctime>

#include "platform/win/paths.h"

namespace vlmx {

std::optional<win::SYSTEMTIME> FileLastWriteTimeUtc(std::u16string_view path) {
  const std::optional<std::string> native = win::ToNativePath(path);
  struct stat status {};
  if (!native || ::stat(native->c_str(), &status) != 0) return std::nullopt;
  std::tm utc{};
  if (::gmtime_r(&status.st_mtime, &utc) == nullptr) return std::nullopt;
  win::SYSTEMTIME time{};
  // A tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1; weekdays count
  // from Sunday as 0 in both forms.
  time.wYear = static_cast<win::WORD>(utc.tm_year + 1900);
  time.wMonth = static_cast<win::WORD>(utc.tm_mon + 1);
  time.wDayOfWeek = static_cast<win::WORD>(utc.tm_wday);
  time.wDay = static_cast<win::WORD>(utc.tm_mday);
  time.wHour = static_cast<win::WORD>(utc.tm_hour);
  time.wMinute = static_cast<win::WORD>(utc.tm_min);
  time.wSecond = static_cast<win::WORD>(utc.tm_sec);
  return time;
}

}  // namespace vlmx
