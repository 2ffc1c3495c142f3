/*
 * Searches the temporary folder for the most recently written file that fits the kept copy's name
 * pattern. It goes by name and time only, so it must run before another matching file is written
 * there.
 */
#include "cli/kept_word97_copy.h"

#include <filesystem>
#include <system_error>

#include "platform/win/paths.h"
#include "platform/win/temp_folder.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCopyPrefix = "Pnd";
constexpr std::string_view kCopyExtension = ".doc";

// Both tests are case-sensitive: "Pnd12.doc" passes, "pnd12.doc" and "Pnd12.docx" do not.
bool IsKeptCopy(const fs::directory_entry& entry) {
  std::error_code error;
  if (!entry.is_regular_file(error)) return false;
  const std::string name = entry.path().filename().string();
  return name.starts_with(kCopyPrefix) && entry.path().extension() == kCopyExtension;
}

}  // namespace

std::optional<std::u16string> KeptWord97Copy() {
  const std::optional<std::string> folder = win::ToNativePath(win::GetTempPathW());
  if (!folder) return std::nullopt;
  std::error_code error;
  std::optional<fs::path> newest;
  fs::file_time_type newestTime;
  // A folder that cannot be opened gives an empty loop and so no result.
  for (const fs::directory_entry& entry : fs::directory_iterator(*folder, error)) {
    if (!IsKeptCopy(entry)) continue;
    const fs::file_time_type time = entry.last_write_time(error);
    // A file whose time cannot be read, for example one just deleted, is passed over.
    if (error) continue;
    if (!newest || time > newestTime) newest = entry.path(), newestTime = time;
  }
  if (!newest) return std::nullopt;
  return win::FromNativePath(newest->string());
}

}  // namespace cli
