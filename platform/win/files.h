// Files and folders by Windows path. Each call translates its paths (paths.h) and reports failures
// through SetLastError with the Windows code closest to the Linux error.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "platform/win/types.h"

namespace win {

inline constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;
inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;

/// Flags of MoveFileExW.
inline constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x1;
inline constexpr DWORD MOVEFILE_COPY_ALLOWED = 0x2;

/// FILE_ATTRIBUTE_DIRECTORY for a folder, FILE_ATTRIBUTE_NORMAL (or READONLY) for a file;
/// INVALID_FILE_ATTRIBUTES when nothing is there.
DWORD GetFileAttributesW(std::u16string_view path);

/// Sets a file's attributes: FILE_ATTRIBUTE_READONLY takes the owner's write permission away,
/// FILE_ATTRIBUTE_NORMAL gives it back. Folders are refused (ERROR_ACCESS_DENIED).
bool SetFileAttributesW(std::u16string_view path, DWORD attributes);

/// Whether a file or folder exists at the path.
bool PathFileExistsW(std::u16string_view path);

/// The size of a file in bytes; nothing when it is not a readable file.
std::optional<uint64_t> GetFileSizeOf(std::u16string_view path);

/// Makes one folder; its parent must exist (ERROR_PATH_NOT_FOUND) and it must not (ERROR_ALREADY_EXISTS).
bool CreateDirectoryW(std::u16string_view path);

/// Removes an empty folder (ERROR_DIR_NOT_EMPTY otherwise).
bool RemoveDirectoryW(std::u16string_view path);

/// Removes a file; folders are refused (ERROR_ACCESS_DENIED).
bool DeleteFileW(std::u16string_view path);

/// Moves or renames a file or folder; an existing target is replaced only with
/// MOVEFILE_REPLACE_EXISTING (ERROR_ALREADY_EXISTS otherwise). Moves across file systems copy.
bool MoveFileExW(std::u16string_view from, std::u16string_view to, DWORD flags);

/// Copies a file; with failIfExists an existing target gives ERROR_FILE_EXISTS.
bool CopyFileW(std::u16string_view from, std::u16string_view to, bool failIfExists);

/// The current folder of the process, as a Windows path.
std::u16string GetCurrentDirectoryW();

/// Makes a folder the current one.
bool SetCurrentDirectoryW(std::u16string_view path);

/// Opens a file as the C runtime's _wfopen does, with a Windows path and a mode such as u"ab";
/// null on failure.
FILE* _wfopen(std::u16string_view path, std::u16string_view mode);

}  // namespace win
