// The small file and path operations of the workflow.
#pragma once

#include <string>
#include <string_view>

namespace vlmx {

/// Whether a file or folder of that name exists.
bool FileExists(std::u16string_view path);
/// The path without the extension of its last element ("C:\a.b\c" stays as it is).
std::u16string RemoveExtension(std::u16string_view path);
/// A unique ".pdf" name in the temporary folder, or empty; leaves no file behind.
std::u16string GetTempPdfFileName();
/// A new unique file name in `folder` (the empty file is created), or empty.
std::u16string GetTempFileNameIn(std::u16string_view folder);
/// Whether the path lies inside the temporary folder (case-sensitive).
bool IsPathInTempFolder(std::u16string_view path);
/// Deletes a file when it exists.
void DeleteFileIfExists(std::u16string_view path);
/// The folder of a path, up to and including its last backslash; empty without one.
std::u16string FolderOf(std::u16string_view path);

}  // namespace vlmx
