// Windows paths inside, Linux paths outside: the one place where the two are translated.
//
// The module works with Windows paths, on the drive Z:, which is the Linux root. Characters that
// a Linux name may hold and a Windows name may not (backslash, colon, * ? " < > |, control
// characters) and bytes that are not UTF-8 travel as the code units U+DC00 + byte, which no UTF-8
// text produces; so every Linux name survives the round trip.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace win {

/// The drive letter under which the Linux root appears.
inline constexpr char16_t kRootDrive = u'Z';

/// The Linux path of a Windows path: "Z:\\tmp\\a.txt" is "/tmp/a.txt", a path without drive stays
/// relative, "\\x" is "/x". "." and ".." are resolved by name, as Windows does. Nothing for other
/// drives and for network paths.
std::optional<std::string> ToNativePath(std::u16string_view windowsPath);

/// The Windows path of a Linux path: "/tmp/a.txt" is "Z:\\tmp\\a.txt"; a relative path stays
/// relative.
std::u16string FromNativePath(std::string_view nativePath);

/// Whether a character separates the parts of a Windows path.
constexpr bool IsPathSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

/// The folder and the separator joined with a name; no separator is doubled.
std::u16string JoinPath(std::u16string_view folder, std::u16string_view name);

}  // namespace win
