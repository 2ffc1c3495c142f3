/*
 * Wraps the Windows file and path calls so that a failed lookup or name request comes back as
 * false or an empty string, which callers have to test.
 */
#include "module/workflow/file_paths.h"

#include "platform/win/files.h"
#include "platform/win/temp_folder.h"

namespace vlmx {

namespace {

constexpr char16_t kTempPrefix[] = u"Pnd";
constexpr size_t kMaxTempPath = 259;

size_t LastSeparator(std::u16string_view path) { return path.find_last_of(u"\\/"); }

}  // namespace

bool FileExists(std::u16string_view path) { return !path.empty() && win::PathFileExistsW(path); }

std::u16string RemoveExtension(std::u16string_view path) {
  const size_t separator = LastSeparator(path);
  const size_t nameStart = separator == std::u16string_view::npos ? 0 : separator + 1;
  const size_t dot = path.rfind(u'.');
  // A dot counts only after the first character of the last element: "C:\a\.x" has its dot and its
  // name start both at 5 and stays whole.
  if (dot == std::u16string_view::npos || dot <= nameStart || dot == 0) return std::u16string(path);
  return std::u16string(path.substr(0, dot));
}

void DeleteFileIfExists(std::u16string_view path) {
  if (FileExists(path)) win::DeleteFileW(path);
}

std::u16string GetTempFileNameIn(std::u16string_view folder) {
  std::u16string name;
  // With 0 as the number, Windows picks a unique one and creates the file to reserve the name.
  if (win::GetTempFileNameW(folder, kTempPrefix, 0, &name) == 0) return {};
  return name;
}

std::u16string GetTempPdfFileName() {
  const std::u16string folder = win::GetTempPathW();
  if (folder.empty() || folder.size() > kMaxTempPath) return {};
  const std::u16string placeholder = GetTempFileNameIn(folder);
  if (placeholder.empty()) return {};
  DeleteFileIfExists(placeholder);
  return RemoveExtension(placeholder) + u".pdf";
}

bool IsPathInTempFolder(std::u16string_view path) {
  const std::u16string folder = win::GetTempPathW();
  return !folder.empty() && path.find(folder) != std::u16string_view::npos;
}

std::u16string FolderOf(std::u16string_view path) {
  const size_t slash = path.rfind(u'\\');
  // Only a backslash counts here, unlike in LastSeparator: "C:\a\b.pdf" gives "C:\a\", but
  // "C:/a/b.pdf" gives an empty string.
  return slash == std::u16string_view::npos ? std::u16string() : std::u16string(path.substr(0, slash + 1));
}

}  // namespace vlmx
