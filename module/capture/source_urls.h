// The URL forms of a Word document's full name, as the source attachment reads them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vlmx {

/// Whether a text starts with a URL scheme of two or more characters and a colon ("C:\" is a
/// drive, not a URL).
bool IsUrlText(std::u16string_view text);

/// Whether a URL uses the file scheme.
bool IsFileUrl(std::u16string_view url);

/// A web address as the file URL of the same server and path: the scheme becomes "file".
std::u16string AsFileUrl(std::u16string_view url);

/// The Windows path of a file URL ("file://server/share/a" is "\\server\share\a",
/// "file:///C:/a" is "C:\a"), percent escapes decoded; nothing for a malformed one.
std::optional<std::u16string> PathFromFileUrl(std::u16string_view url);

}  // namespace vlmx
