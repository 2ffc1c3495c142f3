#include "platform/win/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/win/error_codes.h"
#include "platform/win/paths.h"
#include "platform/win/text.h"
#include "platform/win/text_mode_file.h"

namespace win {

namespace {

DWORD ErrorFromErrno(int error) {
  switch (error) {
    case ENOENT:
      return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
      return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
      return ERROR_ACCESS_DENIED;
    case EEXIST:
      return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY:
      return ERROR_DIR_NOT_EMPTY;
    case ENAMETOOLONG:
      return ERROR_INVALID_NAME;
    case EBUSY:
    case ETXTBSY:
      return ERROR_SHARING_VIOLATION;
    case ENOMEM:
      return ERROR_NOT_ENOUGH_MEMORY;
    default:
      return ERROR_INVALID_PARAMETER;
  }
}

bool Fail(int error) {
  SetLastError(ErrorFromErrno(error));
  return false;
}

/// The Linux path, or nothing with ERROR_PATH_NOT_FOUND for a path outside the Linux root.
std::optional<std::string> Native(std::u16string_view path) {
  std::optional<std::string> native = ToNativePath(path);
  if (!native) SetLastError(static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  return native;
}

bool ParentExists(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  std::error_code ignored;
  return parent.empty() || std::filesystem::is_directory(parent, ignored);
}

bool CopyReplacing(const std::string& from, const std::string& to, bool replace) {
  std::error_code error;
  const auto options =
      replace ? std::filesystem::copy_options::overwrite_existing : std::filesystem::copy_options::none;
  if (std::filesystem::copy_file(from, to, options, error)) return true;
  return Fail(error.value());
}

}  // namespace

DWORD GetFileAttributesW(std::u16string_view path) {
  const auto native = Native(path);
  struct stat info {};
  if (!native || ::stat(native->c_str(), &info) != 0) {
    if (native) Fail(errno);
    return INVALID_FILE_ATTRIBUTES;
  }
  if (S_ISDIR(info.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
  return ::access(native->c_str(), W_OK) == 0 ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
}

bool SetFileAttributesW(std::u16string_view path, DWORD attributes) {
  const auto native = Native(path);
  struct stat info {};
  if (!native) return false;
  if (::stat(native->c_str(), &info) != 0) return Fail(errno);
  if (S_ISDIR(info.st_mode)) return Fail(EISDIR);
  const mode_t mode =
      (attributes & FILE_ATTRIBUTE_READONLY) != 0 ? (info.st_mode & ~S_IWUSR) : (info.st_mode | S_IWUSR);
  return ::chmod(native->c_str(), mode & 07777) == 0 || Fail(errno);
}

bool PathFileExistsW(std::u16string_view path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

std::optional<uint64_t> GetFileSizeOf(std::u16string_view path) {
  const auto native = Native(path);
  struct stat info {};
  if (!native || ::stat(native->c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return static_cast<uint64_t>(info.st_size);
}

bool CreateDirectoryW(std::u16string_view path) {
  const auto native = Native(path);
  if (!native) return false;
  if (!ParentExists(*native)) {
    SetLastError(static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    return false;
  }
  return ::mkdir(native->c_str(), 0777) == 0 || Fail(errno);
}

bool RemoveDirectoryW(std::u16string_view path) {
  const auto native = Native(path);
  return native && (::rmdir(native->c_str()) == 0 || Fail(errno));
}

bool DeleteFileW(std::u16string_view path) {
  const auto native = Native(path);
  return native && (::unlink(native->c_str()) == 0 || Fail(errno));
}

bool MoveFileExW(std::u16string_view from, std::u16string_view to, DWORD flags) {
  const auto source = Native(from);
  const auto target = Native(to);
  if (!source || !target) return false;
  const bool replace = (flags & MOVEFILE_REPLACE_EXISTING) != 0;
  const unsigned renameFlags = replace ? 0 : RENAME_NOREPLACE;
  if (::renameat2(AT_FDCWD, source->c_str(), AT_FDCWD, target->c_str(), renameFlags) == 0) return true;
  if (errno == EEXIST) {
    SetLastError(static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    return false;
  }
  if (errno != EXDEV || (flags & MOVEFILE_COPY_ALLOWED) == 0) return Fail(errno);
  return CopyReplacing(*source, *target, replace) && (::unlink(source->c_str()) == 0 || Fail(errno));
}

bool CopyFileW(std::u16string_view from, std::u16string_view to, bool failIfExists) {
  const auto source = Native(from);
  const auto target = Native(to);
  if (!source || !target) return false;
  if (failIfExists && ::access(target->c_str(), F_OK) == 0) {
    SetLastError(static_cast<DWORD>(ERROR_FILE_EXISTS));
    return false;
  }
  return CopyReplacing(*source, *target, true);
}

std::u16string GetCurrentDirectoryW() {
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  return error ? std::u16string() : FromNativePath(current.string());
}

bool SetCurrentDirectoryW(std::u16string_view path) {
  const auto native = Native(path);
  return native && (::chdir(native->c_str()) == 0 || Fail(errno));
}

FILE* _wfopen(std::u16string_view path, std::u16string_view mode) {
  const auto native = Native(path);
  if (!native) return nullptr;
  const std::string narrowMode = Utf16ToUtf8(mode);
  FILE* file = OpenWithLineEnds(*native, narrowMode);
  if (file == nullptr) Fail(errno);
  return file;
}

}  // namespace win
